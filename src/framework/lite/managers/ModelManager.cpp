#include "framework/lite/managers/ModelManager.h"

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

void ModelManager::registerModel(std::string_view id, std::shared_ptr<Object> model) {
    if (!model)
        return;
    if (!isCustomModelObjectEnabled) {
        Logger::log_warning("WARNING! Only Model type could be registered in ModelManager! model:", model);
        return;
    }
    if (const Object* registered = find(id); registered && registered != model.get()) {
        Logger::log_warning("WARNING! Overwriting already registered model! registered:", registered,
                            classOf(*registered), "new:", model, classOf(*model));
        Runtime::releaseLater(unregisterModel(id));
    }

    Logger::log(Logger::FLOW, "\t#Model# Register id:", id, "model:", model, classOf(*model));
    if (std::ranges::find(_modelList, model) == _modelList.end())
        _modelList.push_back(model);
    _modelByIdLookup.insert_or_assign(std::string(id), std::move(model));
}

std::shared_ptr<Object> ModelManager::unregisterModel(std::string_view id) {
    const auto found = _modelByIdLookup.find(id);
    if (found == _modelByIdLookup.end())
        return nullptr;
    auto model = found->second;
    Logger::log(Logger::FLOW, "\t#Model# Unregister id:", id, "model:", model);
    _modelByIdLookup.erase(found);
    std::erase(_modelList, model);
    return model;
}

void ModelManager::reset() {
    for (const auto& model : modelList()) {
        if (auto* resettable = dynamic_cast<Resettable*>(model.get()))
            resettable->reset();
    }
}

void ModelManager::onDestroy() {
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
    const auto found = _modelByIdLookup.find(id);
    return found == _modelByIdLookup.end() ? nullptr : found->second.get();
}

} // namespace brelvan
