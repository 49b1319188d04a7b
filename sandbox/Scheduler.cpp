/*
 * Keeps tasks in a map sorted by due time and then by ticket number, and runs them in that order
 * as advance moves the clock.
 */
#include "sandbox/Scheduler.h"

namespace brelvan::sandbox {

namespace {

// Not zero: a table of bots would play for ever within one instant.
constexpr Duration SKIPPED_PAUSE{20};

} // namespace

std::optional<Duration> Scheduler::untilNextTask() const {
    if (_tasks.empty())
        return std::nullopt;
    return _tasks.begin()->first.first - _now;
}

Scheduler::Ticket Scheduler::after(Duration delay, Task task) {
    const Ticket ticket{_now + delay, ++_ticketCount};
    _tasks.emplace(ticket, std::move(task));
    return ticket;
}

Scheduler::Ticket Scheduler::afterPause(Duration pause, Task task) {
    return after(_skipsPauses ? SKIPPED_PAUSE : pause, std::move(task));
}

void Scheduler::advance(Duration elapsed) {
    const Duration end = _now + elapsed;
    while (!_tasks.empty() && _tasks.begin()->first.first <= end) {
        // Taken out before it runs, so the task may add or cancel others. The clock then stands at
        // its due time: in advance(100) from 0, a task due at 30 that calls after(50) has the new
        // one run at 80, within the same call.
        const auto due = _tasks.extract(_tasks.begin());
        _now = due.key().first;
        due.mapped()();
    }
    _now = end;
}

} // namespace brelvan::sandbox
