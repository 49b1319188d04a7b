#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

class MainModel;
class ProtocolModel;

/// The base of the login, start, lobby and game screens: the two models, the ways to another screen, and a layout hook
/// for an application that follows the size of its stage.
class BaseScreen : public SimpleComponent {
public:
    /// A child path, read at binding.
    std::string backgroundName = "background";

protected:
    void assignView() override;
    void unassignView() override;
    /// Runs inside the base `assignView`, so before a subclass has found its children, and on every resize.
    virtual void onResize();

    /// Hides the popups and shows that screen, which unbinds this one.
    static void switchTo(std::string_view screenId);
    /// While bound, a casino change or a logout leads to the login screen.
    void leaveOnCasinoChange();
    /// While bound, a confirmed join leads to the game screen.
    void leaveOnJoin();

    /// Found at binding. The models outlive every screen, so a handler that is called late may still use them.
    MainModel* model = nullptr;
    ProtocolModel* protocolModel = nullptr;
    /// Null while unbound.
    ResizeManager* resizeManager = nullptr;
    std::shared_ptr<DisplayObject> background;
};

} // namespace brelvan
