#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/core/Timer.h"

namespace brelvan {

class MovieClip;

/// Beats the stage's 30 frames a second, but only while a clip plays or somebody listens.
class FrameClock {
public:
    FrameClock();

    /// Advances the clip on every frame until it stops or is freed.
    void addPlaying(MovieClip& clip);

    Signal<>& enterFrameSignal() { return _enterFrameSignal; }
    Signal<>& exitFrameSignal() { return _exitFrameSignal; }

    /// The number of frames so far.
    std::int64_t frameCount() const { return _frameCount; }

private:
    void wake();
    void beat();

    std::vector<std::weak_ptr<MovieClip>> _playing;
    std::int64_t _frameCount = 0;
    Signal<> _enterFrameSignal;
    Signal<> _exitFrameSignal;
    Timer _timer;
    Subscriptions _subscriptions;
};

} // namespace brelvan
