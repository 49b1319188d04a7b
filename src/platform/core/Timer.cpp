/*
 * Counts ticks and enters the timer in the current runtime's scheduler, where it stays while it
 * runs. Each tick takes the entry out and, if more are owed, adds the next one before telling the
 * listeners, so that they can still stop or restart the timer.
 */
#include "platform/core/Timer.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace brelvan {

Timer::Timer(Milliseconds delay, int repeatCount) : _delay(delay), _repeatCount(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (!isRunning())
        Runtime::current().scheduler().add(*this, device().clock.now() + std::max<Milliseconds>(_delay, 0));
}

void Timer::stop() {
    if (isRunning())
        _scheduler->remove(*this);
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::setDelay(Milliseconds delay) {
    _delay = delay;
    if (isRunning()) {
        // Start does nothing while running, so the old entry goes first. The count stays.
        stop();
        start();
    }
}

void Timer::tick(Milliseconds due, Milliseconds now) {
    // Kept here because stop clears the member.
    Scheduler& scheduler = *_scheduler;
    stop();
    if (_repeatCount == FOREVER || _currentCount + 1 < _repeatCount) {
        // Keep the beat, but after a stall don't make up for the missed ticks in a burst.
        const Milliseconds period = std::max<Milliseconds>(_delay, 1);
        // With delay 100 and due 1000, a tick at 1030 is followed by one at 1100, a tick at 1250
        // by one at 1350. A period of at least 1 keeps the next time above `now`, or runDue would
        // never leave its loop.
        scheduler.add(*this, due + period > now ? due + period : now + period);
    }
    ++_currentCount;
    // Nothing may touch the timer after this, as a listener may have freed it.
    _tickSignal.dispatch();
}

} // namespace brelvan
