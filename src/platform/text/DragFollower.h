#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/display/Events.h"

namespace brelvan {

/// Follows a finger that was put down on an object until it lifts, also beyond the object's edge.
class DragFollower {
public:
    /// The object must outlive it.
    explicit DragFollower(InteractiveObject& object);

    /// Both give the finger's place in the object's coordinates.
    Signal<Point>& startSignal() { return _startSignal; }
    Signal<Point>& moveSignal() { return _moveSignal; }

private:
    void pressHandler(const PointerEvent& event);

    InteractiveObject& _object;
    Signal<Point> _startSignal;
    Signal<Point> _moveSignal;
    Subscriptions _subscriptions;
    Subscriptions _stageSubscriptions;
};

} // namespace brelvan
