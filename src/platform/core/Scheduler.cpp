/*
 * Runs the posted tasks and then the timers that have fallen due. A timer has an entry in the map
 * only while it runs, and its pointer back to the scheduler is set and cleared along with that
 * entry.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Timer.h"

#include <algorithm>
#include <utility>

namespace brelvan {

Scheduler::~Scheduler() {
    // Tasks go first: freeing one may free a timer, which still needs the map to take itself out.
    dropPosted();
    for (auto& entry : _timers)
        entry.second->_scheduler = nullptr;
}

void Scheduler::post(std::function<void()> task) {
    _posted.push_back(std::move(task));
    _wakeSignal.dispatch();
}

void Scheduler::runDue() {
    for (const auto& task : std::exchange(_posted, {}))
        task();

    // One reading serves the whole loop: a repeating timer puts itself back later than this.
    const Milliseconds now = _clock.now();
    while (!_timers.empty() && _timers.begin()->first <= now) {
        // Copied, since the tick erases this entry and may free the timer.
        const auto [due, timer] = *_timers.begin();
        timer->tick(due, now);
    }
}

void Scheduler::dropPosted() {
    // Freeing what a task holds may post another.
    while (!_posted.empty())
        std::exchange(_posted, {});
}

std::optional<Milliseconds> Scheduler::nextDue() const {
    if (!_posted.empty())
        return _clock.now();
    if (!_timers.empty())
        return _timers.begin()->first;
    return std::nullopt;
}

void Scheduler::add(Timer& timer, Milliseconds due) {
    timer._scheduler = this;
    const auto added = _timers.emplace(due, &timer);
    // Equal times keep the order of adding, so only a new earliest time wakes the sleeper.
    if (added == _timers.begin())
        _wakeSignal.dispatch();
}

void Scheduler::remove(Timer& timer) {
    timer._scheduler = nullptr;
    _timers.erase(std::ranges::find_if(_timers, [&timer](const auto& entry) { return entry.second == &timer; }));
}

} // namespace brelvan
