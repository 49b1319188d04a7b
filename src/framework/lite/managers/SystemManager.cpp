/*
 * Keeps one system per key and runs the life of its managers. `initialize` builds and initialises
 * them for an application, and `start` sets the resource manager going. Its first ready signal
 * starts the components and announces that the application is created. `destroy` takes down the
 * application, then the managers, and removes the system from the registry.
 */
#include "framework/lite/managers/SystemManager.h"

#include "framework/lite/component/ComponentsList.h"
#include "framework/lite/core/Application.h"
#include "framework/lite/managers/AudioManager.h"
#include "framework/lite/managers/ComponentManager.h"
#include "framework/lite/managers/ModelManager.h"
#include "framework/lite/managers/PopupManager.h"
#include "framework/lite/managers/ResizeManager.h"
#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/lite/utils/log/Trace.h"
#include "framework/lite/utils/reflection/ClassName.h"
#include "platform/Runtime.h"

#include <array>

namespace brelvan {

namespace {

std::map<SystemManager::Key, std::shared_ptr<SystemManager>>& instances() {
    static std::map<SystemManager::Key, std::shared_ptr<SystemManager>> byKey;
    return byKey;
}

} // namespace

// Holds the managers by value, so they all exist before the first is initialised. `readiness` is
// declared last and so destroyed first, while the resource manager whose signal it follows still
// exists.
struct SystemManager::Managers {
    /// The order of initialisation, and of teardown too.
    std::array<BaseManager*, 7> inOrder() { return {&resource, &model, &resize, &component, &audio, &screen, &popup}; }

    ResourceManager resource;
    ModelManager model;
    ResizeManager resize;
    ComponentManager component;
    AudioManager audio;
    ScreenManager screen;
    PopupManager popup;
    Subscriptions readiness;
};

std::shared_ptr<SystemManager> SystemManager::createInstance(Key key) {
    auto& instance = instances()[key];
    if (!instance)
        instance.reset(new SystemManager(key));
    return instance;
}

SystemManager* SystemManager::getInstance(Key key) {
    const auto found = instances().find(key);
    return found == instances().end() ? nullptr : found->second.get();
}

void SystemManager::destroyInstances() {
    // Walks a copy, because `destroy` erases its own entry from the registry.
    for (const auto& entry : std::map(instances()))
        entry.second->destroy();
    // Removes the instances that were never initialised, for which `destroy` returns at once.
    instances().clear();
}

SystemManager::SystemManager(Key key) : _instanceKey(key) {}

SystemManager::~SystemManager() = default;

// Backs all the manager getters by taking a pointer to the wanted member. The result is null, with
// a warning, while there are no managers, as before `initialize`, so callers have to check it.
template <typename Manager>
Manager* SystemManager::find(Manager Managers::*manager) const {
    if (_managers)
        return &(*_managers.*manager);
    Logger::log_warning("WARNING! SystemManager is not initialized!");
    return nullptr;
}

ResourceManager* SystemManager::resourceManager() const {
    return find(&Managers::resource);
}

ModelManager* SystemManager::modelManager() const {
    return find(&Managers::model);
}

ResizeManager* SystemManager::resizeManager() const {
    return find(&Managers::resize);
}

ComponentManager* SystemManager::componentManager() const {
    return find(&Managers::component);
}

AudioManager* SystemManager::audioManager() const {
    return find(&Managers::audio);
}

ScreenManager* SystemManager::screenManager() const {
    return find(&Managers::screen);
}

PopupManager* SystemManager::popupManager() const {
    return find(&Managers::popup);
}

std::string SystemManager::keyText() const {
    return _instanceKey ? textForm(reinterpret_cast<std::uintptr_t>(_instanceKey)) : "null";
}

std::string SystemManager::toString() const {
    return "[SystemManager instanceKey:" + keyText() + " application:" + textForm(_application) + "]";
}

void SystemManager::initialize(Application* application) {
    trace("#SystemManager initialize# instKey:" + keyText(), "app:" + textForm(application),
          application ? getQualifiedClassName(typeid(*application)) : "-");
    if (_isInitialized || !application)
        return;
    _isInitialized = true;
    _application = application;
    _managers = std::make_unique<Managers>();
    // Resources are embed-only by default; debugging lets external addresses be fetched.
    if (isDebug)
        _managers->resource.isEmbedOnly = false;
    _managers->component.registerComponents(ComponentsList::COMPONENTS_LIST);
    for (BaseManager* manager : _managers->inOrder())
        manager->initialize(this);
    _managers->readiness.add(_managers->resource.readySignal(), this,
                             &SystemManager::resourceManager_readySignalHandler);
}

void SystemManager::destroy() {
    if (!_isInitialized)
        return;
    trace("#SystemManager Destroy!# instanceKey:" + keyText(), "application:" + textForm(_application), _isInitialized);
    _managers->readiness.clear();
    // Cleared before anything is torn down, so a nested `destroy` returns at once.
    _isInitialized = false;

    // The teardown may have been asked for from inside a manager, so all of them outlive the event.
    const auto self = shared_from_this();
    // Keeps a shared application alive through the managers' teardown, even if its own `destroy`
    // drops the last other reference.
    const auto application = _application->weak_from_this().lock();
    _application->destroy();
    for (BaseManager* manager : _managers->inOrder())
        manager->destroy();
    _application = nullptr;
    Runtime::releaseLater(std::move(_managers));
    Runtime::releaseLater(self);

    // The key may by now belong to another instance, which must stay registered. The lookup needs
    // the key, so it is reset only afterwards.
    if (getInstance(_instanceKey) == this)
        instances().erase(_instanceKey);
    _instanceKey = nullptr;
}

void SystemManager::start() {
    if (ResourceManager* resources = resourceManager())
        resources->start();
}

void SystemManager::resourceManager_readySignalHandler() {
    if (!_isInitialized)
        return;
    // The ready signal comes again after each later round of loading, but the application must
    // start only once.
    _managers->readiness.clear();
    trace("APPLICATION START");

    ComponentManager& components = _managers->component;
    components.start();
    if (!components.applicationComponent())
        Logger::log_warning("WARNING! ApplicationComponent wasn't created!");
    // Sent even without a component, so listeners must accept null, as
    // `ScreenManager::adoptDeclaredScreens` does.
    _applicationCreationCompleteSignal.dispatch(components.applicationComponent());
}

} // namespace brelvan
