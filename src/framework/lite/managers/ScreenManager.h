#pragma once

#include "framework/lite/component/container/StackContainer.h"
#include "framework/lite/managers/BaseManager.h"

namespace brelvan {

/// Shows one screen at a time in the screens layer. A screen is built anew for every visit: the new one's `assignView`
/// runs while the previous one is still current, which is then unbound, and freed once the event has ended.
class ScreenManager : public BaseManager {
public:
    SimpleComponent* currentScreen() const;

    /// `registerScreen<LobbyScreen>("lobby", "AssetLobby")`; without a class the screen is a plain component.
    template <std::derived_from<SimpleComponent> ScreenClass = SimpleComponent>
    void registerScreen(std::string_view id, Container::ViewSource view) {
        registerScreen(id, std::move(view), componentFactory<ScreenClass>());
    }
    void registerScreen(std::string_view id, Container::ViewSource view, ComponentFactory screenClass);

    /// The screen of that id, now current; null, and no change, for an unknown id. It may be called from anywhere, also
    /// from a screen's own `assignView`: the outer switch then ends last, and so wins.
    SimpleComponent* show(std::string_view id, bool isKeepPrevious = false, bool isKeepDisplay = false);

protected:
    void onInitialize() override;
    void onDestroy() override;

private:
    bool checkInitialized() const;
    void adoptDeclaredScreens(const ApplicationComponent* component);
    void releaseScreens();

    std::shared_ptr<StackContainer> _screens;
    /// A declared stack belongs to its application component.
    bool _isOwnStack = false;
    Subscriptions _subscriptions;
};

} // namespace brelvan
