/*
 * Holds models in a lookup by id and in a list by order of addition, and exchanges their state
 * with save data. A list of models, from XML or saved data, passes through the same two stages:
 * entries are applied to known or new models, and models with other ids are then taken out. The id
 * list and the save object are rebuilt on demand after `invalidate`, which has to follow a change
 * of membership.
 */
#include "framework/lite/model/ModelContainer.h"

#include "framework/lite/utils/Xml.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/lite/utils/reflection/ClassName.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace brelvan {

using namespace ValueObjects;

namespace {

std::string described(const Model& model) {
    return lineOf(model, getQualifiedClassName(typeid(model)));
}

} // namespace

ModelContainer::ModelContainer() {
    setValueObject(nullptr);
}

const std::vector<std::string>& ModelContainer::modelIdList() {
    if (!_modelIdList) {
        _modelIdList.emplace();
        for (const auto& model : _modelList)
            _modelIdList->push_back(model->id());
    }
    return *_modelIdList;
}

// The copies share their record lists with the models, so a rebuild is needed only when models
// come, go or take another value object.
const Value& ModelContainer::valueObject() {
    if (std::exchange(_isValueObjectInvalid, false)) {
        Value::List copies;
        for (const auto& model : _modelList)
            copies.push_back(model->valueObjectCopy());
        _valueObject.object()->setMember(MODEL_LIST, copies);
    }
    return _valueObject;
}

// Models updated in place need no `invalidate` here, since the adopted object already lists the
// entries that they now hold.
void ModelContainer::setValueObject(const Value& valueObject) {
    _valueObject = isPlain(valueObject) ? valueObject : Value::record();
    std::set<std::string> ids;
    for (const Value& entry : ensureList(_valueObject, MODEL_LIST)) {
        const std::string id = isPlain(entry) ? textOf(entry[ID]) : "";
        createOrApply(id, [&entry](Model& model) { model.setValueObject(entry); });
        ids.insert(id);
    }
    removeAllBut(ids);
}

void ModelContainer::loadSavedData(const Value& data) {
    // Without this check, data that lacks the list would count as an empty list, and the models
    // would be removed.
    if (isPlain(data) && data[MODEL_LIST].list())
        setValueObject(data);
}

void ModelContainer::parseXml(const Xml& modelsXml) {
    if (modelsXml.name() != "models")
        return;
    std::set<std::string> ids;
    for (const Xml& element : modelsXml.elements("model")) {
        createOrApply(element.attribute(ID), [&element](Model& model) { model.parseXml(element); });
        ids.insert(element.attribute(ID));
    }
    removeAllBut(ids);
    // Models that were updated in place hold new value objects, which the save list must show.
    invalidate();
}

// The id is read here, so the model must have it before it is added. A replaced model leaves the
// list and the new one goes to its end, while adding the same model again keeps its place.
void ModelContainer::add(const std::shared_ptr<Model>& model) {
    if (!model)
        return;
    const std::string id = model->id();
    if (const auto registered = getModel(id); registered && registered != model) {
        Logger::log_warning("WARNING! Overwriting already registered model! registered:", described(*registered),
                            "new:", described(*model));
        Runtime::releaseLater(remove(id));
    }
    Logger::log(Logger::FLOW, "\t###Model# Register id:", id, "model:", described(*model));
    _modelByIdLookup.insert_or_assign(id, model);
    if (std::ranges::find(_modelList, model) == _modelList.end())
        _modelList.push_back(model);
    invalidate();
}

std::shared_ptr<Model> ModelContainer::remove(std::string_view id) {
    auto model = getModel(id);
    if (!model)
        return nullptr;
    Logger::log(Logger::FLOW, "\t###Model# Unregister id:", id, "model:", model);
    _modelByIdLookup.erase(std::string(id));
    std::erase(_modelList, model);
    invalidate();
    return model;
}

std::shared_ptr<Model> ModelContainer::getModel(std::string_view id) const {
    const auto found = _modelByIdLookup.find(id);
    return found == _modelByIdLookup.end() ? nullptr : found->second;
}

void ModelContainer::reset() {
    for (const auto& model : modelList())
        model->reset();
}

void ModelContainer::destroy() {
    // Components are unbound after this, and may still point at the models.
    for (const auto& model : std::exchange(_modelList, {})) {
        model->destroy();
        Runtime::releaseLater(model);
    }
    // Cleared after the loop, so `getModel` still finds the models while they are being destroyed.
    _modelByIdLookup.clear();
    invalidate();
}

void ModelContainer::createOrApply(const std::string& id, const std::function<void(Model&)>& adopt) {
    if (id.empty())
        return;
    const auto known = getModel(id);
    const auto model = known ? known : std::make_shared<Model>();
    // Adoption comes before `add`, which takes the id from the model's value object.
    adopt(*model);
    if (!known)
        add(model);
}

void ModelContainer::removeAllBut(const std::set<std::string>& ids) {
    // A copy is walked, because `remove` erases from the lookup. With a, b and c held and a and c
    // listed, b goes; a model added under the empty id goes in any case.
    for (const auto& entry : std::map(_modelByIdLookup)) {
        if (entry.first.empty() || !ids.contains(entry.first))
            Runtime::releaseLater(remove(entry.first));
    }
}

void ModelContainer::invalidate() {
    _isValueObjectInvalid = true;
    _modelIdList.reset();
}

} // namespace brelvan
