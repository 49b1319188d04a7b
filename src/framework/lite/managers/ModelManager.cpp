/*
 * Stores shared models under ids in two places: framework Models go into the container, and other
 * objects go into a lookup by id plus a list that keeps registration order. Lookups try the
 * objects first and fall back to the container. Reset and teardown treat the container first, then
 * those listed objects that implement the matching interface.
 */
#include "framework/lite/managers/ModelManager.h"

#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/managers/SystemManager.h"
#include "framework/lite/model/ModelContainer.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/lite/utils/reflection/ClassName.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <utility>

namespace brelvan {

namespace {

std::string classOf(const Object& model) {
    return getQualifiedClassName(typeid(model));
}

} // namespace

ModelManager::ModelManager() : _modelContainer(std::make_unique<ModelContainer>()) {}

// Defined here because the header only forward-declares ModelContainer, and the unique_ptr needs
// the complete type to delete it.
ModelManager::~ModelManager() = default;

void ModelManager::registerModel(std::string_view id, std::shared_ptr<Object> model) {
    if (!model)
        return;
    if (const auto frameworkModel = std::dynamic_pointer_cast<Model>(model)) {
        // The id passed in is not used on this path; the container receives the model alone.
        _modelContainer->add(frameworkModel);
        return;
    }
    if (!isCustomModelObjectEnabled) {
        Logger::log_warning("WARNING! Only Model type could be registered in ModelManager! model:", model);
        return;
    }
    // Registering the same object again under its id passes through without a warning and changes
    // nothing.
    if (const auto registered = findObject(id); registered && registered != model) {
        Logger::log_warning("WARNING! Overwriting already registered model! registered:", registered,
                            classOf(*registered), "new:", model, classOf(*model));
        // Callers hold raw pointers from getModel, so the replaced object is handed over for later
        // release instead of dying here.
        Runtime::releaseLater(unregisterModel(id));
    }

    Logger::log(Logger::FLOW, "\t#Model# Register id:", id, "model:", model, classOf(*model));
    // One object may be registered under several ids, yet it is listed once, so reset and destroy
    // reach it once.
    if (std::ranges::find(_modelList, model) == _modelList.end())
        _modelList.push_back(model);
    _modelByIdLookup.insert_or_assign(std::string(id), std::move(model));
}

// When an object and a framework Model share an id, the first call removes the object and uncovers
// the Model, and a second call removes the Model.
std::shared_ptr<Object> ModelManager::unregisterModel(std::string_view id) {
    auto model = findObject(id);
    if (!model)
        model = _modelContainer->remove(id);
    if (!model)
        return nullptr;
    Logger::log(Logger::FLOW, "\t#Model# Unregister id:", id, "model:", model);
    _modelByIdLookup.erase(std::string(id));
    std::erase(_modelList, model);
    return model;
}

void ModelManager::reset() {
    _modelContainer->reset();
    // modelList returns a copy, so a model may register or unregister others while it is being
    // reset.
    for (const auto& model : modelList()) {
        if (auto* resettable = dynamic_cast<Resettable*>(model.get()))
            resettable->reset();
    }
}

void ModelManager::onInitialize() {
    const ResourceManager* resources = systemManager()->resourceManager();
    if (isModelsResourceEnabled && resources) {
        const Xml models = resources->getModel(ResourceManager::MODELS_MODEL_NAME);
        _modelContainer->parseXml(resources->resolveIncludeModel(models, "includeModel"));
    }
}

void ModelManager::onDestroy() {
    _modelContainer->destroy();
    for (const auto& model : modelList()) {
        if (auto* destroyable = dynamic_cast<Destroyable*>(model.get()))
            destroyable->destroy();
    }
    // Screens and popups are unbound after this, and still point at the models.
    for (auto& entry : std::exchange(_modelByIdLookup, {}))
        Runtime::releaseLater(std::move(entry.second));
    _modelList.clear();
}

Object* ModelManager::find(std::string_view id) const {
    const auto object = findObject(id);
    // The raw pointer stays valid only as long as the manager keeps the model, since the local
    // shared_ptr ends with this call.
    return object ? object.get() : _modelContainer->getModel(id).get();
}

std::shared_ptr<Object> ModelManager::findObject(std::string_view id) const {
    const auto found = _modelByIdLookup.find(id);
    return found == _modelByIdLookup.end() ? nullptr : found->second;
}

} // namespace brelvan
