#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Subscriptions.h"
#include "platform/core/Timer.h"

namespace brelvan {

class DisplayObject;

/// Moves display objects to a position over a time, slowing toward the end. It does not keep them alive.
class Tweens {
public:
    Tweens();

    /// Replaces the tween that the object is in, if any.
    void moveTo(DisplayObject& object, Point target, Milliseconds duration);
    /// Leaves the object where it is.
    void cancel(const DisplayObject& object);
    bool isMoving(const DisplayObject& object) const;

private:
    struct Tween {
        std::weak_ptr<DisplayObject> object;
        Point from;
        Point to;
        Milliseconds start;
        Milliseconds duration;
    };

    void step();

    std::vector<Tween> _tweens;
    Timer _timer;
    Subscriptions _subscriptions;
};

/// The tweens of the current runtime.
Tweens& tweens();

} // namespace brelvan
