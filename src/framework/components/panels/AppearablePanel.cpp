/*
 * Shows and hides a panel in turn with a single timer, whose tick means appear or disappear
 * depending on _isAppeared. Panels that share an enableShowVO take turns, since one may appear
 * only while the count there is zero.
 */
#include "framework/components/panels/AppearablePanel.h"

namespace brelvan {

namespace {

constexpr std::string_view APPEAR = "appear";
constexpr std::string_view DISAPPEAR = "disappear";

} // namespace

void AppearablePanel::start() {
    if (!_isAppeared)
        wait(timeBeforeAppear);
}

void AppearablePanel::assignView() {
    UIComponent::assignView();
    bind(_animation, viewObject());
    bind(_closeButton, child(closeButtonName) ? closeButtonName : closeButtonName2);

    subscriptions.add(_timer.tickSignal(), this, &AppearablePanel::timer_tickSignalHandler);
    subscriptions.add(_animation.completeSignal(), this, &AppearablePanel::animation_completeSignalHandler);
    subscriptions.add(_closeButton.clickSignal(), this, &AppearablePanel::playDisappear);

    // The limit of appearNum counts afresh from each binding.
    _appearCount = 0;
    _animation.setState(_isAppeared ? APPEAR : DISAPPEAR);
    start();
}

void AppearablePanel::unassignView() {
    _timer.stop();
    UIComponent::unassignView();
}

void AppearablePanel::playAppear() {
    // A refusal leaves the timer running, so the panel asks again at the next tick.
    if (_isAppeared || !checkEnableShow(true))
        return;

    _timer.reset();
    _isAppeared = true;
    setVisible(true);
    _animation.playState(APPEAR);
    wait(timeBeforeDisappear);
}

void AppearablePanel::playDisappear() {
    // Keeps a click on a panel already going away from being counted a second time.
    if (!_isAppeared)
        return;

    checkEnableShow(false);
    _timer.reset();
    _isAppeared = false;
    _animation.playState(DISAPPEAR);
    ++_appearCount;
    // With appearNum 2, the second disappearance makes the count 2 and no further wait begins.
    // Zero or less means no limit.
    if (appearNum <= 0 || _appearCount < appearNum)
        wait(timeBeforeAppear);
}

// Both asks and records: a granted show is counted at once, so the caller must go through with it.
// Hiding is not refused.
bool AppearablePanel::checkEnableShow(bool isShow) {
    if (!enableShowVO)
        return true;
    if (isShow && enableShowVO->showedElementsCount != 0)
        return false;
    enableShowVO->count(isShow);
    return true;
}

void AppearablePanel::wait(Milliseconds delay) {
    // No delay means no tick: the panel then does not appear by itself, or stays until it is
    // closed.
    if (delay <= 0)
        return;
    _timer.setDelay(delay);
    _timer.start();
}

void AppearablePanel::timer_tickSignalHandler() {
    if (_isAppeared)
        playDisappear();
    else
        playAppear();
}

void AppearablePanel::animation_completeSignalHandler() {
    // Appearing completes here too, so the state is checked. The panel stays visible until its
    // disappearing has played out.
    if (isHideOnDisappear && _animation.currentState() == DISAPPEAR)
        setVisible(false);
}

} // namespace brelvan
