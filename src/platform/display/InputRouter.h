#pragma once

#include "platform/device/Clock.h"
#include "platform/display/InteractiveObject.h"

namespace brelvan {

/// Turns the device's raw input, in screen pixels, into events on the stage's objects.
class InputRouter {
public:
    InputRouter(Stage& stage, const Clock& clock) : _stage(stage), _clock(clock) {}

    void press(Point position);
    /// Delivered only while pressed, and only once the finger has really left the spot it was put on.
    void move(Point position);
    void release(Point position);
    /// The device took the touch away: a release on the stage, and no click.
    void cancel();
    void wheel(Point position, int delta);

    /// True when a handler prevented the device's own action for the key.
    bool keyDown(KeyEvent event);
    void keyUp(KeyEvent event);
    void type(std::string text, std::string composition = {});

    Point pointerPosition() const { return _position; }
    bool showsHandCursorAt(Point position) const;

private:
    struct Touch {
        std::weak_ptr<InteractiveObject> target;
        Point position;
        Milliseconds time = 0;
    };

    void send(InteractiveObject& target, Signal<PointerEvent&>& (InteractiveObject::*signal)()) const;
    void hover(const std::shared_ptr<InteractiveObject>& target);
    bool sendSwipe(const Touch& press) const;
    void sendClick(const std::shared_ptr<InteractiveObject>& target);
    std::shared_ptr<InteractiveObject> keyTarget() const;
    /// Pixels for a length that is given for a screen 600 pixels high, so that it feels alike on every screen.
    double scaled(double length) const;

    Stage& _stage;
    const Clock& _clock;
    Point _position;
    std::optional<Touch> _press;
    std::optional<Touch> _lastTap;
    std::weak_ptr<InteractiveObject> _hovered;
    bool _isDrag = false;
};

} // namespace brelvan
