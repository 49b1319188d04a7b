/*
 * Turns a button's own press, release and out signals into frame jumps of the look it wraps.
 */
#include "platform/display/ButtonSymbol.h"

#include "platform/display/MovieClip.h"

namespace brelvan {

ButtonSymbol::ButtonSymbol(const std::shared_ptr<MovieClip>& look) {
    // Taps inside the look must reach the button, whose signals drive the frames.
    setPointerChildren(false);
    addChild(look);
    _subscriptions.add(pressSignal(), [look] { look->gotoAndStop("down"); });
    _subscriptions.add(releaseSignal(), [look] { look->gotoAndStop("up"); });
    _subscriptions.add(outSignal(), [look] { look->gotoAndStop("up"); });
}

} // namespace brelvan
