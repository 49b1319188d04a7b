/*
 * Flips a flag on each click and draws the state that goes with it, announcing every change after
 * the redraw.
 */
#include "framework/lite/component/button/CheckBox.h"

namespace brelvan {

void CheckBox::setChecked(bool isChecked) {
    if (_isChecked == isChecked)
        return;
    _isChecked = isChecked;
    stateChange();
    _checkedChangeSignal.dispatch(*this);
}

void CheckBox::assignView() {
    Button::assignView();
    subscriptions.add(clickSignal(), this, &CheckBox::clickSignalHandler);
}

std::string CheckBox::currentState() const {
    const std::string suffix = _isChecked ? "_checked" : "";
    const std::string state = Button::currentState() + suffix;
    // A clip that lacks "over_checked" falls back on "up_checked", so the tick stays visible.
    return hasState(state) ? state : "up" + suffix;
}

} // namespace brelvan
