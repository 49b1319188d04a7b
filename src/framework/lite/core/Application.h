#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/display/Sprite.h"

namespace brelvan {

class ResizeManager;
class Shape;
class SystemManager;

/// The root of an application's display. Its first addition to the stage runs the hooks `setUp`, `initialize`,
/// `startUp`, `onResize` and `afterStartUp`, in that order; leaving the stage tears the whole system down for good.
class Application : public Sprite {
public:
    Application();
    ~Application() override;

    /// The resize manager reads these four once, during `initialize`.
    bool isResizeable = false;
    bool isAutoResize = false;
    bool isAutoCenter = false;
    bool isRatioFixed = true;

    /// Both are null before `initialize` and after the teardown.
    virtual SystemManager* systemManager() const { return _systemManager.get(); }
    virtual ResizeManager* resizeManager() const;

    virtual void destroy();

protected:
    /// Runs before the console or any manager exists.
    virtual void setUp() {}
    /// Attaches the debug console and brings up the default system manager, unless `_systemManager` is already set.
    virtual void initialize();
    /// Runs with all managers ready.
    virtual void startUp() {}
    virtual void onResize();
    virtual void afterStartUp() {}

    bool isLog = true;
    /// Clips the application to the stage.
    bool useMask = false;
    bool isInitialized = false;
    std::shared_ptr<SystemManager> _systemManager;

private:
    void start();
    void traceStep(const auto&... parts) const;
    void applyMask();

    std::shared_ptr<Shape> _maskObject;
    bool _hasAttachedConsole = false;
    Subscriptions _lifecycle;
};

} // namespace brelvan
