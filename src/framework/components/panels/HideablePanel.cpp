/*
 * Keeps one shown flag and brings the content, the target, the mark and the clip's label in line
 * with it in updateState. Button and swipe both go through the setter, which acts only on a
 * change. The target's signal lights the mark while collapsed.
 */
#include "framework/components/panels/HideablePanel.h"

namespace brelvan {

void HideablePanel::setIsPanelShowed(bool isShowed) {
    if (std::exchange(_isPanelShowed, isShowed) != isShowed)
        updateState();
}

void HideablePanel::setHideablePanelTarget(IHideablePanelTarget* target) {
    if (std::exchange(_target, target) == target)
        return;
    // Done for a null target as well, so that the former one can no longer light the mark.
    _targetSubscriptions.clear();
    if (target)
        _targetSubscriptions.add(target->panelUpdatedSignal(), this, &HideablePanel::target_panelUpdatedSignalHandler);
}

void HideablePanel::assignView() {
    SimpleComponent::assignView();
    bind(_panelShowButton, panelShowButtonName);
    _swipeTracker.watch(child<InteractiveObject>(panelMCName));
    setChildVisible(updatedMarkName, false);
    // Applies a state set before binding, which the setter would not apply again for an equal
    // value.
    updateState();

    subscriptions.add(_swipeTracker.swipeSignal(), [this] { setIsPanelShowed(false); });
    subscriptions.add(_panelShowButton.clickSignal(), [this] { setIsPanelShowed(!_isPanelShowed); });
}

void HideablePanel::unassignView() {
    _swipeTracker.watch(nullptr);
    if (const auto clip = movieClip())
        clip->stop();
    SimpleComponent::unassignView();
}

void HideablePanel::updateState() {
    setChildVisible(panelMCName, _isPanelShowed);
    if (_target)
        _target->setVisible(_isPanelShowed);
    // Collapsing leaves the mark as it is.
    if (_isPanelShowed)
        setChildVisible(updatedMarkName, false);

    if (const auto clip = movieClip(); clip && _isPanelShowed)
        clip->gotoAndPlay("show");
    else if (clip)
        clip->gotoAndStop("hide");
}

void HideablePanel::target_panelUpdatedSignalHandler() const {
    if (!_isPanelShowed)
        setChildVisible(updatedMarkName, true);
}

} // namespace brelvan
