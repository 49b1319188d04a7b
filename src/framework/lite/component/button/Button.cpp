/*
 * Turns pointer signals into button states and signals of its own. The handlers set the over and
 * pressed flags, `currentState` derives a state name from them, and `stateChange` passes it to
 * `_animation`, which ignores names the clip lacks. Outgoing signals pass through `announce`,
 * which stays silent while the button is disabled or unbound.
 */
#include "framework/lite/component/button/Button.h"

#include "platform/display/ButtonSymbol.h"

namespace brelvan {

void Button::setEnabled(bool isEnabled) {
    UIComponent::setEnabled(isEnabled);
    if (const auto view = sprite())
        view->setButtonMode(isEnabled);
    if (const auto symbol = buttonSymbol())
        symbol->setUseHandCursor(isEnabled);
    if (const auto view = interactiveObject())
        view->setPointerEnabled(isEnabled);
    stateChange();
}

std::shared_ptr<ButtonSymbol> Button::buttonSymbol() const {
    return std::dynamic_pointer_cast<ButtonSymbol>(viewObject());
}

void Button::setText(std::optional<std::string> text) {
    if (text == _text)
        return;
    _text = std::move(text);
    if (_caption)
        _caption->setText(_text.value_or(""));
}

void Button::setIsHandCursor(bool isHandCursor) {
    if (std::exchange(_isHandCursor, isHandCursor) != isHandCursor)
        applyHandCursor();
}

void Button::assignView() {
    UIComponent::assignView();
    const auto clip = movieClip();
    // Binding shows the clip's first label, so "up" is set explicitly in case it comes later.
    bind(_animation, clip).setState("up");
    if (clip)
        clip->stop();

    _caption = evalPath<TextField>(clip, textFieldName);
    // A missing or empty text leaves the caption as the view brought it, whereas `setText` on a
    // bound button does blank it.
    if (_caption && _text && !_text->empty())
        _caption->setText(*_text);
    applyHandCursor();

    // Without a child of that name the whole view takes the pointer.
    auto hitArea = evalPath<InteractiveObject>(clip, hitAreaName);
    if (!hitArea)
        hitArea = interactiveObject();
    // With its children closed to the pointer, the container itself becomes the target.
    if (const auto container = displayContainer(); container && hitArea == container)
        container->setPointerChildren(false);
    stateChange();
    if (hitArea)
        listenTo(*hitArea);
}

void Button::unassignView() {
    _caption.reset();
    // The finger's leaving can no longer be heard, so the next view would start out looking touched.
    _isOver = false;
    _isPressed = false;
    UIComponent::unassignView();
}

std::string Button::currentState() const {
    // A clip without a "disabled" label shows "up" instead.
    if (!enabled())
        return hasState("disabled") ? "disabled" : "up";
    if (_isOver)
        return _isPressed ? "down" : "over";
    // Once the button has left "up", leaving it leads to "out" if the clip has that label. From
    // up, over and out it then rests at "out", since that is not "up" either.
    return _animation.currentState() != "up" && hasState("out") ? "out" : "up";
}

void Button::stateChange() {
    const std::string state = currentState();
    // A release over the button jumps to the end of "over" rather than playing its entry again.
    if (state == "over" && _animation.currentState() == "down")
        _animation.setState(state);
    else
        _animation.playState(state);
}

void Button::listenTo(InteractiveObject& hitArea) {
    subscriptions.add(hitArea.overSignal(), [this] { setOver(true); });
    subscriptions.add(hitArea.outSignal(), [this] { setOver(false); });
    subscriptions.add(hitArea.pressSignal(), [this] { setPressed(true); });
    subscriptions.add(hitArea.releaseSignal(), [this] { setPressed(false); });
    subscriptions.add(hitArea.clickSignal(), [this] { announce(_clickSignal); });
}

void Button::applyHandCursor() const {
    if (const auto view = sprite())
        view->setButtonMode(_isHandCursor);
    if (const auto view = interactiveObject())
        view->setUseHandCursor(_isHandCursor);
}

void Button::setOver(bool isOver) {
    // A handler may still run just after unbinding; without a view the flag stays false, so the
    // next view does not start out touched.
    _isOver = isOver && viewObject();
    stateChange();
    // Listeners are told after the state has changed, so they see the new one.
    announce(isOver ? _overSignal : _outSignal);
}

void Button::setPressed(bool isPressed) {
    _isPressed = isPressed && viewObject();
    stateChange();
}

void Button::announce(Signal<Button&>& signal) {
    if (enabled() && viewObject())
        signal.dispatch(*this);
}

} // namespace brelvan
