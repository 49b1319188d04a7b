#pragma once

#include "platform/core/Signal.h"
#include "platform/device/Clock.h"

#include <map>
#include <optional>

namespace brelvan {

class Timer;

/// Keeps the running timers in the order in which they fall due, and the work put off until the current event is over.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : _clock(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void post(std::function<void()> task);
    /// Runs the posted tasks and the timers that are due. Tasks posted meanwhile wait for the next call.
    void runDue();
    /// Forgets the posted tasks without running them.
    void dropPosted();

    /// When `runDue` next has work; nothing while the program may sleep until its next input.
    std::optional<Milliseconds> nextDue() const;
    /// Fires when `nextDue` may have moved closer.
    Signal<>& wakeSignal() { return _wakeSignal; }

    std::size_t runningTimerCount() const { return _timers.size(); }

private:
    friend class Timer;

    void add(Timer& timer, Milliseconds due);
    void remove(Timer& timer);

    const Clock& _clock;
    std::multimap<Milliseconds, Timer*> _timers;
    std::vector<std::function<void()>> _posted;
    Signal<> _wakeSignal;
};

} // namespace brelvan
