#pragma once

#include "framework/lite/model/vo/ModelRecord.h"
#include "platform/core/Signal.h"

namespace brelvan {

/// A named set of properties. Only the names of its initial properties may be set; another is logged and refused.
class ModelItem : public ModelRecord {
public:
    ModelItem() { setValueObject(Value::record()); }

    bool isPermitAnyPropertyName = false;

    Signal<ModelItem&>& changeSignal() { return _changeSignal; }

    /// The names of the current properties.
    std::vector<std::string> propertyNameList() const { return currentProperties().object()->keys(); }
    Value getProperty(std::string_view name) const { return currentProperties()[name]; }
    /// Signals once, also for a refused name or an unchanged value.
    void setProperty(std::string_view name, const Value& value);
    void setPropertySilently(std::string_view name, const Value& value);
    /// Signals once if silent changes are waiting.
    void flush();

    /// Copies the current values to the members that the target already has.
    void applyOn(Object& target) const;
    /// Takes current values from the source's members, with nothing left to `flush`.
    void setUpBy(const Object& source);

    void destroy() override;

protected:
    void takeInitialProperties(const Value& initialProperties) override;
    void announceChange() override;

private:
    bool _isChanged = false;
    std::vector<std::string> _permittedPropertyNameList;
    Signal<ModelItem&> _changeSignal;
};

} // namespace brelvan
