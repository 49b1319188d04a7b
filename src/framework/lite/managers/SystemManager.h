#pragma once

#include "platform/core/Signal.h"

#include <memory>
#include <string>

namespace brelvan {

class Application;
class ApplicationComponent;
class AudioManager;
class BaseManager;
class ComponentManager;
class ModelManager;
class PopupManager;
class ResizeManager;
class ResourceManager;
class ScreenManager;

/// Creates, owns and hands out the seven managers of one application. There is one default instance; an application
/// shown inside another can have its own under a key. When that key is a `DisplayObject*`, the components whose views
/// lie inside that object find the instance by themselves.
class SystemManager : public std::enable_shared_from_this<SystemManager> {
public:
    /// Null is the key of the default instance.
    using Key = const void*;

    /// The instance of the key, created by the first call.
    static std::shared_ptr<SystemManager> createInstance(Key key = nullptr);
    /// Null when there is none.
    static SystemManager* getInstance(Key key = nullptr);
    static void destroyInstances();

    ~SystemManager();

    /// Read by `initialize`: it lets the resource manager fetch what is not embedded.
    bool isDebug = false;

    Application* application() const { return _application; }

    /// Outside the time from `initialize` to `destroy` each logs a warning and gives null.
    ResourceManager* resourceManager() const;
    ModelManager* modelManager() const;
    ResizeManager* resizeManager() const;
    ComponentManager* componentManager() const;
    AudioManager* audioManager() const;
    ScreenManager* screenManager() const;
    PopupManager* popupManager() const;

    /// Fires once, when the resources are ready, with the component built from the model "application", or null.
    Signal<ApplicationComponent*>& applicationCreationCompleteSignal() { return _applicationCreationCompleteSignal; }

    std::string toString() const;

    void initialize(Application* application);
    /// Destroys the application and the managers, and gives up the key.
    void destroy();
    /// For an application that is described in XML: loads its resources and then builds it.
    void start();

private:
    struct Managers;

    explicit SystemManager(Key key);

    template <typename Manager>
    Manager* find(Manager Managers::*manager) const;
    std::string keyText() const;
    void resourceManager_readySignalHandler();

    Key _instanceKey;
    bool _isInitialized = false;
    Application* _application = nullptr;
    std::unique_ptr<Managers> _managers;
    Signal<ApplicationComponent*> _applicationCreationCompleteSignal;
};

} // namespace brelvan
