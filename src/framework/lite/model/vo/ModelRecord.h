#pragma once

#include "framework/lite/utils/Value.h"

namespace brelvan {

/// What items and upgrades share: an id, initial properties and current ones. All of it lies in a plain object that is
/// held without copying, so save data that lists this object is always up to date.
class ModelRecord : public Object {
public:
    ModelRecord(const ModelRecord&) = delete;
    ModelRecord& operator=(const ModelRecord&) = delete;

    const Value& valueObject() const { return _valueObject; }
    /// Adopts a plain object and signals once; one without current properties gets its initial ones. Any other value is
    /// ignored.
    void setValueObject(const Value& valueObject);
    /// Empty when there is none.
    std::string id() const;

    /// Copies the initial properties over the current ones, and signals once.
    void reset();
    /// Silently lets go of the value object.
    virtual void destroy() { _valueObject = Value::record(); }

    /// "[ModelItem id:gold]"
    std::string toString() const override;

protected:
    ModelRecord() = default;

    Value currentProperties() const;

    /// Runs on adoption, before any current value is filled in.
    virtual void takeInitialProperties(const Value& initialProperties) = 0;
    virtual void announceChange() = 0;

private:
    Value _valueObject = Value::record();
};

} // namespace brelvan
