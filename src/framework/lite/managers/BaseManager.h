#pragma once

namespace brelvan {

class SystemManager;

/// The base of the managers: bound to its system manager from `initialize` to `destroy`. Both may be called again and
/// then do nothing, so the hooks run strictly in turn.
class BaseManager {
public:
    BaseManager() = default;
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;
    virtual ~BaseManager() = default;

    void initialize(SystemManager* systemManager);
    void destroy();

protected:
    SystemManager* systemManager() const { return _systemManager; }
    bool isInitialized() const { return _systemManager != nullptr; }

    /// Takes from the system manager what the manager needs. All the other managers exist, the earlier ones
    /// initialised.
    virtual void onInitialize() {}
    /// Releases what the manager holds, while the system manager is still there.
    virtual void onDestroy() {}

private:
    SystemManager* _systemManager = nullptr;
};

} // namespace brelvan
