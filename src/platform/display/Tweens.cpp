/*
 * Runs all tweens from one timer, which moveTo starts and step stops when none are left. Positions
 * are worked out from the clock and not from the number of ticks, so a late tick does not lengthen
 * a move.
 */
#include "platform/display/Tweens.h"

#include "platform/device/Device.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Easing.h"

#include <algorithm>

namespace brelvan {

namespace {
constexpr Milliseconds STEP = 16;
}

Tweens::Tweens() : _timer(STEP) {
    _subscriptions.add(_timer.tickSignal(), this, &Tweens::step);
}

void Tweens::moveTo(DisplayObject& object, Point target, Milliseconds duration) {
    // Without this, two tweens would set the position of one object in turn. The new one starts
    // from wherever the old one had brought it.
    cancel(object);
    _tweens.push_back({object.weak_from_this(), object.position(), target, device().clock.now(), duration});
    _timer.start();
}

void Tweens::cancel(const DisplayObject& object) {
    std::erase_if(_tweens, [&object](const Tween& tween) { return tween.object.lock().get() == &object; });
}

bool Tweens::isMoving(const DisplayObject& object) const {
    return std::ranges::any_of(_tweens, [&object](const Tween& tween) { return tween.object.lock().get() == &object; });
}

void Tweens::step() {
    const Milliseconds now = device().clock.now();
    std::erase_if(_tweens, [now](const Tween& tween) {
        const auto object = tween.object.lock();
        if (!object)
            return true;
        // This also catches a duration of zero before the division below, and ends exactly on the
        // target.
        if (now >= tween.start + tween.duration) {
            object->setPosition(tween.to);
            return true;
        }
        const double time = static_cast<double>(now - tween.start) / static_cast<double>(tween.duration);
        object->setPosition(tween.from + (tween.to - tween.from) * eased(Easing::Out, time));
        return false;
    });
    if (_tweens.empty())
        _timer.stop();
}

} // namespace brelvan
