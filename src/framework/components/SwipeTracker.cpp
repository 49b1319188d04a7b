/*
 * Turns pointer moves into swipes or scroll steps by comparing each position with a stored start.
 * The first move sets the start; a press, a release or a change of object forgets it.
 */
#include "framework/components/SwipeTracker.h"

#include "platform/display/InteractiveObject.h"

#include <cmath>

namespace brelvan {

SwipeTracker::SwipeTracker(Gesture gesture)
    : SwipeTracker(gesture, gesture == Gesture::Scroll ? SCROLL_STEP : SWIPE_DISTANCE) {}

void SwipeTracker::watch(const std::shared_ptr<InteractiveObject>& object) {
    _subscriptions.clear();
    _start.reset();
    if (!object)
        return;

    const auto forgetStart = [this] { _start.reset(); };
    _subscriptions.add(object->moveSignal(), this, &SwipeTracker::follow);
    _subscriptions.add(object->releaseSignal(), forgetStart);
    // The previous drag may have been released outside the object.
    _subscriptions.add(object->pressSignal(), forgetStart);
}

void SwipeTracker::follow(const PointerEvent& event) {
    const bool isScroll = _gesture == Gesture::Scroll;
    const double position = isScroll ? event.stagePosition.y : event.stagePosition.x;
    if (!_start) {
        // The start loses its fraction but later positions keep theirs: from 10.7, stored as 10, a
        // scroll to 20.5 reports 10.5.
        _start = std::trunc(position);
        return;
    }

    const double distance = position - *_start;
    if (!isFarEnough(distance))
        return;
    if (isScroll)
        _start = std::trunc(position);
    else
        _start.reset();
    // Sent last, so a listener that calls watch() does not have its reset overwritten.
    _swipeSignal.dispatch(distance);
}

bool SwipeTracker::isFarEnough(double distance) const {
    // Leftward distances are negative, hence the sign. Exactly the threshold is not yet enough.
    if (_gesture == Gesture::SwipeLeft)
        return -distance > _threshold;
    if (_gesture == Gesture::SwipeRight)
        return distance > _threshold;
    return std::abs(distance) > _threshold;
}

} // namespace brelvan
