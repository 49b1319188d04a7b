#pragma once

#include "framework/lite/model/Model.h"

#include <set>

namespace brelvan {

/// Holds models by their ids, and gives and takes their save data. Applying a list of models, from XML or saved data,
/// updates the known ones in place, adds the new ones and removes all others without destroying them.
class ModelContainer {
public:
    ModelContainer();

    /// Both are in the order in which the models were added.
    std::vector<std::shared_ptr<Model>> modelList() const { return _modelList; }
    const std::vector<std::string>& modelIdList();

    /// A plain object with the list "modelObjectList". It is no snapshot: it shows every later change of a record.
    const Value& valueObject();
    const Value& getSaveData() { return valueObject(); }
    /// Adopts the object without copying; null stands for an empty one.
    void setValueObject(const Value& valueObject);
    /// The same, but data without the list is ignored.
    void loadSavedData(const Value& data);
    /// Ignores anything but a "models" element.
    void parseXml(const Xml& modelsXml);

    /// Replaces another model of that id, with a warning.
    void add(const std::shared_ptr<Model>& model);
    /// These two give null for an unknown id.
    std::shared_ptr<Model> remove(std::string_view id);
    std::shared_ptr<Model> getModel(std::string_view id) const;

    void reset();
    void destroy();

private:
    void createOrApply(const std::string& id, const std::function<void(Model&)>& adopt);
    void removeAllBut(const std::set<std::string>& ids);
    void invalidate();

    Value _valueObject;
    bool _isValueObjectInvalid = false;
    std::optional<std::vector<std::string>> _modelIdList;
    std::map<std::string, std::shared_ptr<Model>, std::less<>> _modelByIdLookup;
    std::vector<std::shared_ptr<Model>> _modelList;
};

} // namespace brelvan
