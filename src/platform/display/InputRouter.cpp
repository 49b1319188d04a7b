/*
 * Follows one finger from press to release and sends what it means to the object under it. `press`
 * records the target, place and time; `move` decides whether the touch has become a drag;
 * `release` compares its end with that record to choose between swipe, click and neither. `hover`
 * keeps over and out in pairs along the way. Keys and typing bypass all this and go to the focus.
 */
#include "platform/display/InputRouter.h"

#include "platform/display/Stage.h"

#include <cmath>
#include <utility>

namespace brelvan {

namespace {

constexpr double REFERENCE_HEIGHT = 600;
/// A finger wobbles this much in a tap.
constexpr double TAP_SLOP = 7;
constexpr double DOUBLE_TAP_SLOP = 24;
constexpr Milliseconds DOUBLE_TAP_TIME = 400;
constexpr double SWIPE_DISTANCE = 50;
constexpr Milliseconds SWIPE_TIME = 700;

} // namespace

void InputRouter::press(Point position) {
    // A press without a release before it first ends the old touch, so that its listeners get
    // their release and out.
    if (_press)
        cancel();
    _position = position;
    _isDrag = false;

    const auto target = _stage.objectAt(position);
    _press = Touch{target, position, _clock.now()};
    // Focus moves before the press is sent, so press handlers already find it in place. Pressing
    // an object without a caret clears it.
    _stage.setFocus(target->caretBounds() ? target : nullptr);
    hover(target);
    send(*target, &InteractiveObject::pressSignal);
}

void InputRouter::move(Point position) {
    if (!_press || position == _position)
        return;
    _position = position;
    // Once a drag, the touch stays one, even if the finger returns to where it started.
    _isDrag = _isDrag || (position - _press->position).length() > scaled(TAP_SLOP);
    if (!_isDrag)
        return;

    const auto target = _stage.objectAt(position);
    hover(target);
    send(*target, &InteractiveObject::moveSignal);
}

void InputRouter::release(Point position) {
    if (!_press)
        return;
    // Taken out before any handler runs, so that a `cancel` from within one finds no touch to end.
    const Touch press = *std::exchange(_press, std::nullopt);
    _position = position;

    const auto target = _stage.objectAt(position);
    hover(target);
    send(*target, &InteractiveObject::releaseSignal);
    // A target freed since the press locks to null and gets no click. A drag that ends on its
    // first target still clicks, with `isDrag` set.
    if (!sendSwipe(press) && target == press.target.lock())
        sendClick(target);
    hover(nullptr);
}

void InputRouter::cancel() {
    if (!std::exchange(_press, std::nullopt))
        return;
    send(_stage, &InteractiveObject::releaseSignal);
    hover(nullptr);
}

void InputRouter::wheel(Point position, int delta) {
    WheelEvent event;
    event.delta = delta;
    _stage.objectAt(position)->bubble(&InteractiveObject::wheelSignal, event);
}

bool InputRouter::keyDown(KeyEvent event) {
    keyTarget()->bubble(&InteractiveObject::keyDownSignal, event);
    return event.isDefaultPrevented;
}

void InputRouter::keyUp(KeyEvent event) {
    keyTarget()->bubble(&InteractiveObject::keyUpSignal, event);
}

void InputRouter::type(std::string text, std::string composition) {
    TextEvent event;
    event.text = std::move(text);
    event.composition = std::move(composition);
    keyTarget()->bubble(&InteractiveObject::textSignal, event);
}

bool InputRouter::showsHandCursorAt(Point position) const {
    for (const InteractiveObject* object = _stage.objectAt(position).get(); object; object = object->parent()) {
        if (object->showsHandCursor())
            return true;
    }
    return false;
}

void InputRouter::send(InteractiveObject& target, Signal<PointerEvent&>& (InteractiveObject::*signal)()) const {
    PointerEvent event;
    event.stagePosition = _position;
    event.isDrag = _isDrag;
    target.bubble(signal, event);
}

void InputRouter::hover(const std::shared_ptr<InteractiveObject>& target) {
    // The new target is stored before the signals go out, so a handler that comes back here sees
    // the current state. Both signals bubble: between two siblings, their parent hears out and
    // then over.
    const auto previous = std::exchange(_hovered, target).lock();
    if (previous == target)
        return;
    if (previous)
        send(*previous, &InteractiveObject::outSignal);
    if (target)
        send(*target, &InteractiveObject::overSignal);
}

bool InputRouter::sendSwipe(const Touch& press) const {
    const Point travel = _position - press.position;
    const auto target = press.target.lock();
    if (!target || travel.length() < scaled(SWIPE_DISTANCE) || _clock.now() - press.time > SWIPE_TIME)
        return false;

    SwipeEvent event;
    // The longer axis wins, and a tie is horizontal: a travel of (-60, 20) gives `offsetX` -1 and
    // `offsetY` 0.
    if (std::abs(travel.x) >= std::abs(travel.y))
        event.offsetX = travel.x > 0 ? 1 : -1;
    else
        event.offsetY = travel.y > 0 ? 1 : -1;
    target->bubble(&InteractiveObject::swipeSignal, event);
    return true;
}

void InputRouter::sendClick(const std::shared_ptr<InteractiveObject>& target) {
    // Taking the last tap out makes a third quick tap begin a new pair instead of a second double
    // click. The time runs from release to release.
    const auto previous = std::exchange(_lastTap, std::nullopt);
    const bool isSecondTap = !_isDrag && previous && previous->target.lock() == target &&
                             _clock.now() - previous->time <= DOUBLE_TAP_TIME &&
                             (_position - previous->position).length() <= scaled(DOUBLE_TAP_SLOP);
    if (!isSecondTap && !_isDrag)
        _lastTap = Touch{target, _position, _clock.now()};

    send(*target, &InteractiveObject::clickSignal);
    if (isSecondTap)
        send(*target, &InteractiveObject::doubleClickSignal);
}

std::shared_ptr<InteractiveObject> InputRouter::keyTarget() const {
    const auto focus = _stage.focus();
    return focus ? focus : _stage.as<InteractiveObject>();
}

// On a stage 1200 pixels high, the tap slop of 7 becomes 14.
double InputRouter::scaled(double length) const {
    return length * _stage.stageHeight() / REFERENCE_HEIGHT;
}

} // namespace brelvan
