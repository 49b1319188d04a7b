#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/core/Timer.h"

#include <optional>

namespace brelvan {

class MovieClip;

/// Beats the stage's 30 frames a second, but only those on which a clip moves on or somebody listens.
class FrameClock {
public:
    explicit FrameClock(const Clock& clock);

    /// Advances the clip at its own rate until it stops or is freed.
    void addPlaying(MovieClip& clip);

    Signal<>& enterFrameSignal() { return _enterFrameSignal; }
    Signal<>& exitFrameSignal() { return _exitFrameSignal; }

    /// The number of frames so far. It stands still while nothing plays and nobody listens.
    std::int64_t frameCount() const;

private:
    void wake();
    void beatAt(std::int64_t frame);
    void beat();
    std::optional<std::int64_t> nextFrameWithWork(std::int64_t frame) const;

    const Clock& _clock;
    std::vector<std::weak_ptr<MovieClip>> _playing;
    std::optional<Milliseconds> _wakeTime;
    std::int64_t _framesBeforeWaking = 0;
    std::int64_t _nextBeat = 0;
    Signal<> _enterFrameSignal;
    Signal<> _exitFrameSignal;
    Timer _timer{0, Timer::ONCE};
    Subscriptions _subscriptions;
};

} // namespace brelvan
