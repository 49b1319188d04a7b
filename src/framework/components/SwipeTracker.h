#pragma once

#include "platform/core/Subscriptions.h"

#include <optional>

namespace brelvan {

class InteractiveObject;
struct PointerEvent;

/// Tells when a finger has travelled more than a threshold, in screen pixels, over an object or its children. It
/// measures from the first move it sees, not from the press, so a drag that began elsewhere counts from where it
/// entered.
class SwipeTracker {
public:
    /// After a swipe, measuring starts again at the next move; after a step of `Scroll`, which is vertical, it goes on
    /// from that very spot.
    enum class Gesture { SwipeLeft, SwipeRight, SwipeSideways, Scroll };

    static constexpr double SWIPE_DISTANCE = 100;
    static constexpr double SCROLL_STEP = 10;

    explicit SwipeTracker(Gesture gesture);
    SwipeTracker(Gesture gesture, double threshold) : _gesture(gesture), _threshold(threshold) {}

    /// Watches this object in place of the previous one; null watches nothing.
    void watch(const std::shared_ptr<InteractiveObject>& object);

    /// The distance travelled: positive to the right, or downward.
    Signal<double>& swipeSignal() { return _swipeSignal; }

private:
    void follow(const PointerEvent& event);
    bool isFarEnough(double distance) const;

    Gesture _gesture;
    double _threshold;
    std::optional<double> _start;
    Signal<double> _swipeSignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan
