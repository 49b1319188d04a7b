#pragma once

#include "platform/core/Signal.h"
#include "platform/device/Clock.h"

namespace brelvan {

class Scheduler;

/// Ticks every `delay` milliseconds on the current runtime's clock, `repeatCount` times or, for 0, until stopped.
/// Freeing a timer stops it, and its own tick may do that.
class Timer {
public:
    static constexpr int FOREVER = 0;
    static constexpr int ONCE = 1;

    explicit Timer(Milliseconds delay = 0, int repeatCount = FOREVER);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Does nothing while running.
    void start();
    void stop();
    /// Stops and forgets the ticks so far.
    void reset();
    /// Starts the full delay anew.
    void restart();

    bool isRunning() const { return _scheduler != nullptr; }
    int currentCount() const { return _currentCount; }

    Milliseconds delay() const { return _delay; }
    /// A running timer starts the new delay at once.
    void setDelay(Milliseconds delay);

    Signal<>& tickSignal() { return _tickSignal; }

private:
    friend class Scheduler;

    void tick(Milliseconds due, Milliseconds now);

    Milliseconds _delay;
    int _repeatCount;
    int _currentCount = 0;
    Scheduler* _scheduler = nullptr;
    Signal<> _tickSignal;
};

} // namespace brelvan
