#pragma once

#include "framework/components/SwipeTracker.h"
#include "framework/components/panels/IHideablePanelTarget.h"
#include "framework/lite/component/button/Button.h"

namespace brelvan {

/// A drawer: a button that shows and hides its content, a mark that lights when the content has news while it is
/// collapsed, and a swipe to the left that collapses it. A view that has the labels plays "show" and rests on "hide".
///
/// A target that hides itself does not tell the panel, which goes on counting as shown.
class HideablePanel : public SimpleComponent {
public:
    /// Child paths, read at binding.
    std::string panelShowButtonName = "panelShowButton";
    std::string updatedMarkName = "updatedMark";
    std::string panelMCName = "panel_mc";

    bool isPanelShowed() const { return _isPanelShowed; }
    void setIsPanelShowed(bool isShowed);

    IHideablePanelTarget* hideablePanelTarget() const { return _target; }
    /// A target set after binding keeps its own visibility until the panel is next shown or collapsed.
    void setHideablePanelTarget(IHideablePanelTarget* target);

protected:
    void assignView() override;
    void unassignView() override;

private:
    void updateState();
    void target_panelUpdatedSignalHandler() const;

    bool _isPanelShowed = false;
    IHideablePanelTarget* _target = nullptr;
    Button _panelShowButton;
    SwipeTracker _swipeTracker{SwipeTracker::Gesture::SwipeLeft};
    Subscriptions _targetSubscriptions;
};

} // namespace brelvan
