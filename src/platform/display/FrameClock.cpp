#include "platform/display/FrameClock.h"

#include "platform/display/MovieClip.h"

#include <algorithm>

namespace brelvan {

namespace {

/// A frame is 33 1/3 ms long: two short ones and a long one keep 30 of them to the second.
Milliseconds lengthOfFrame(std::int64_t number) {
    return number % 3 == 2 ? 34 : 33;
}

} // namespace

FrameClock::FrameClock() : _enterFrameSignal([this] { wake(); }), _exitFrameSignal([this] { wake(); }) {
    _subscriptions.add(_timer.tickSignal(), this, &FrameClock::beat);
}

void FrameClock::addPlaying(MovieClip& clip) {
    if (std::ranges::none_of(_playing, [&clip](const auto& playing) { return playing.lock().get() == &clip; }))
        _playing.emplace_back(clip.as<MovieClip>());
    wake();
}

void FrameClock::wake() {
    if (!_timer.isRunning()) {
        _timer.setDelay(lengthOfFrame(_frameCount));
        _timer.start();
    }
}

void FrameClock::beat() {
    _timer.setNextDelay(lengthOfFrame(++_frameCount + 1));

    for (const auto& playing : std::vector(_playing)) {
        if (const auto clip = playing.lock(); clip && clip->isPlaying())
            clip->advance();
    }
    _enterFrameSignal.dispatch();
    _exitFrameSignal.dispatch();

    std::erase_if(_playing, [](const auto& playing) { return playing.expired() || !playing.lock()->isPlaying(); });
    if (_playing.empty() && !_enterFrameSignal.hasListeners() && !_exitFrameSignal.hasListeners())
        _timer.stop();
}

} // namespace brelvan
