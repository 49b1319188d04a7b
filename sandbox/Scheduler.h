#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace brelvan::sandbox {

using Duration = std::chrono::milliseconds;

/// The sandbox's clock and what waits on it. Time passes only in `advance`.
class Scheduler {
public:
    using Task = std::function<void()>;
    /// When a task is due, and its place among those due at the same time.
    using Ticket = std::pair<Duration, std::uint64_t>;

    explicit Scheduler(bool skipsPauses) : _skipsPauses(skipsPauses) {}

    Duration now() const { return _now; }
    std::optional<Duration> untilNextTask() const;

    Ticket after(Duration delay, Task task);
    /// Like `after`, for a wait that is only there for the eye and may be skipped.
    Ticket afterPause(Duration pause, Task task);
    /// Harmless for a task that has run.
    void cancel(const Ticket& ticket) { _tasks.erase(ticket); }

    void advance(Duration elapsed);

private:
    bool _skipsPauses;
    Duration _now{0};
    std::uint64_t _ticketCount = 0;
    std::map<Ticket, Task> _tasks;
};

} // namespace brelvan::sandbox
