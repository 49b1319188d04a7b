/*
 * Forwards screen registration and switching to a `StackContainer`. The manager starts with a
 * stack of its own in a new layer of the application, and swaps it for the one that the
 * application component declares, if there is one, when creation completes. Without a stack, calls
 * are refused with a warning.
 */
#include "framework/lite/managers/ScreenManager.h"

#include "framework/lite/component/ApplicationComponent.h"
#include "framework/lite/core/Application.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/Runtime.h"

namespace brelvan {

SimpleComponent* ScreenManager::currentScreen() const {
    return _screens ? _screens->current() : nullptr;
}

void ScreenManager::registerScreen(std::string_view id, Container::ViewSource view, ComponentFactory screenClass) {
    if (checkInitialized())
        _screens->registerChild(id, std::move(view), std::move(screenClass));
}

SimpleComponent* ScreenManager::show(std::string_view id, bool isKeepPrevious, bool isKeepDisplay) {
    if (!checkInitialized())
        return nullptr;
    SimpleComponent* current = currentScreen();
    const bool isCurrent = current && current->id == id;
    Logger::log(Logger::FLOW, "SCREEN show id:", id, "isKeepPrevious:", isKeepPrevious,
                "currentScreenId:", current ? &current->id : nullptr, "(==)", isCurrent);
    // Asking for the current screen returns it as it is, without rebuilding it, and both flags are
    // then ignored.
    return isCurrent ? current : _screens->show(id, isKeepPrevious, isKeepDisplay);
}

void ScreenManager::onInitialize() {
    const auto layer = std::make_shared<Sprite>();
    layer->setName("screensContainer_auto");
    systemManager()->application()->addChild(layer);

    _screens = std::make_shared<StackContainer>();
    _screens->initialize(systemManager());
    _screens->setViewObject(layer);
    _isOwnStack = true;
    _subscriptions.add(systemManager()->applicationCreationCompleteSignal(), this,
                       &ScreenManager::adoptDeclaredScreens);
}

void ScreenManager::onDestroy() {
    _subscriptions.clear();
    releaseScreens();
}

// Without a declared stack the manager's own stays in use. Registrations are not carried over, so
// screens meant for a declared stack must be registered after this has run.
void ScreenManager::adoptDeclaredScreens(const ApplicationComponent* component) {
    if (!component || !component->screens)
        return;
    releaseScreens();
    _screens = component->screens;
}

void ScreenManager::releaseScreens() {
    // Given up first, so that a screen cannot start another on its way out.
    const auto screens = std::exchange(_screens, nullptr);
    // The flag falls with the stack it describes, so a stack adopted afterwards is let go without
    // being destroyed here.
    if (std::exchange(_isOwnStack, false))
        screens->destroy();
    Runtime::releaseLater(screens);
}

bool ScreenManager::checkInitialized() const {
    if (!_screens)
        Logger::log_warning("WARNING! ScreenManager is not initialized!");
    return _screens != nullptr;
}

} // namespace brelvan
