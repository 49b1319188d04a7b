/*
 * A single-shot timer drives the runtime: each expiry updates it, tells the listeners, then waits
 * for the next moment the runtime names.
 */
#include "platform/qt/QtLoop.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace brelvan {

QtLoop::QtLoop(Runtime& runtime) : _runtime(runtime) {
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] { update(); });
    _subscriptions.add(runtime.wakeSignal(), this, &QtLoop::wake);
    wake();
}

void QtLoop::wake() {
    // A timer already set to zero is left alone, so several wake signals in a row lead to one
    // update.
    if (!_timer.isActive() || _timer.interval() != 0)
        _timer.start(0);
}

void QtLoop::update() {
    _runtime.update();
    _updatedSignal.dispatch();

    // This also takes back a wake-up that the update itself asked for.
    if (const auto due = _runtime.nextWake()) {
        // A moment already past gives a negative wait, which the clamp turns into 0.
        const Milliseconds wait = *due - _runtime.device().clock.now();
        _timer.start(static_cast<int>(std::clamp<Milliseconds>(wait, 0, std::numeric_limits<int>::max())));
    } else {
        _timer.stop();
    }
}

} // namespace brelvan
