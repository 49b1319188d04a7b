/*
 * The screen manager pointer is set only after the base class has bound, and cleared before it
 * unbinds; without a system manager it stays null.
 */
#include "framework/lite/component/screen/Screen.h"

#include "framework/lite/utils/log/Trace.h"

namespace brelvan {

Screen::Screen() {
    trace("Screen.constructor", this);
}

void Screen::assignView() {
    SimpleComponent::assignView();
    screenManager = systemManager() ? systemManager()->screenManager() : nullptr;
    trace("Screen.assignView", this, viewObject());
}

void Screen::unassignView() {
    screenManager = nullptr;
    SimpleComponent::unassignView();
}

} // namespace brelvan
