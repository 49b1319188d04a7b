/*
 * Runs an application from its first addition to the stage to its teardown. One subscription list
 * drives this: `start` swaps the added-to-stage handler for the removed-from-stage one, which
 * leads to `destroy`. The teardown takes down the mask, a parent preloader, the managers and the
 * console. The preloader calls back into it, so it drops its subscriptions and its flag before
 * anything else.
 */
#include "framework/lite/core/Application.h"

#include "framework/lite/component/debug/Console.h"
#include "framework/lite/core/BasePreloader.h"
#include "framework/lite/managers/ResizeManager.h"
#include "framework/lite/utils/log/Trace.h"
#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace brelvan {

namespace {

Rect areaOf(const Stage& stage) {
    return {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

} // namespace

void Application::traceStep(const auto&... parts) const {
    if (isLog)
        trace(parts...);
}

Application::Application() {
    traceStep("#Application create#", stage());
    _lifecycle.add(addedToStageSignal(), this, &Application::start);
}

Application::~Application() = default;

ResizeManager* Application::resizeManager() const {
    return _systemManager ? _systemManager->resizeManager() : nullptr;
}

void Application::start() {
    traceStep("#Application init#", stage());
    isInitialized = true;
    _lifecycle.clear();
    _lifecycle.add(removedFromStageSignal(), this, &Application::destroy);

    traceStep("#Application setUp!#");
    setUp();
    if (useMask)
        applyMask();
    traceStep("#Application initialize!#");
    initialize();
    traceStep("#Application start!#");
    startUp();

    if (ResizeManager* manager = resizeManager())
        _lifecycle.add(manager->resizeSignal(), this, &Application::onResize);
    // Called once by hand, so that the first layout does not wait for a resize.
    onResize();
    afterStartUp();
}

void Application::initialize() {
    // Must be read before the console is attached: `destroy` detaches only a console that this
    // application brought to the stage.
    _hasAttachedConsole = !Console::getInstance().stage();
    Console::initialize(stage());
    if (!_systemManager) {
        _systemManager = SystemManager::createInstance();
        _systemManager->initialize(this);
    }
}

void Application::applyMask() {
    if (!stage())
        return;
    _maskObject = std::make_shared<Shape>(areaOf(*stage()));
    // The mask is a sibling and not a child, so `destroy` has to remove it by itself.
    parent()->addChild(_maskObject);
    setMask(_maskObject);
}

void Application::onResize() {
    if (useMask && _maskObject && stage())
        _maskObject->setRect(areaOf(*stage()));
}

void Application::destroy() {
    _lifecycle.clear();
    if (!isInitialized)
        return;
    isInitialized = false;

    // Leaving the parent may drop the last outside owner, so this reference keeps the object alive
    // to the end of the method.
    const auto self = shared_from_this();
    if (_maskObject) {
        std::exchange(_maskObject, nullptr)->removeFromParent();
        setMask(nullptr);
    }
    if (auto* preloader = dynamic_cast<BasePreloader*>(parent()))
        preloader->destroy();
    removeFromParent();
    if (_systemManager)
        _systemManager->destroy();
    _systemManager.reset();
    if (_hasAttachedConsole)
        Console::getInstance().setViewObject(nullptr);
    Runtime::releaseLater(self);
}

} // namespace brelvan
