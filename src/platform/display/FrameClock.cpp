/*
 * Counts stage frames from the time passed since waking and advances the playing clips on a
 * one-shot timer. Each beat moves the clips, signals the listeners, then sets the timer for the
 * next frame with work. With none left, the count is frozen until `addPlaying` or a signal calls
 * `wake`.
 */
#include "platform/display/FrameClock.h"

#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

namespace {

constexpr auto FRAMES_PER_SECOND = static_cast<std::int64_t>(Timeline::STAGE_FRAME_RATE);

Milliseconds durationOf(std::int64_t frames) {
    return frames * 1000 / FRAMES_PER_SECOND;
}

/// The most frames whose `durationOf` is no longer.
std::int64_t framesIn(Milliseconds duration) {
    // Plain division would lose a frame to rounding: frame 1 starts at 33 ms, and 33 * 30 / 1000
    // is 0, but (34 * 30 - 1) / 1000 is 1.
    return ((duration + 1) * FRAMES_PER_SECOND - 1) / 1000;
}

} // namespace

FrameClock::FrameClock(const Clock& clock)
    : _clock(clock), _enterFrameSignal([this] { wake(); }), _exitFrameSignal([this] { wake(); }) {
    _subscriptions.add(_timer.tickSignal(), this, &FrameClock::beat);
}

void FrameClock::addPlaying(MovieClip& clip) {
    if (std::ranges::none_of(_playing, [&clip](const auto& playing) { return playing.lock().get() == &clip; }))
        _playing.emplace_back(clip.as<MovieClip>());
    wake();
}

std::int64_t FrameClock::frameCount() const {
    return _framesBeforeWaking + (_wakeTime ? framesIn(_clock.now() - *_wakeTime) : 0);
}

void FrameClock::wake() {
    if (!_wakeTime)
        _wakeTime = _clock.now();
    // A beat set for a distant clip frame is brought forward.
    if (const std::int64_t next = frameCount() + 1; !_timer.isRunning() || next < _nextBeat)
        beatAt(next);
}

void FrameClock::beatAt(std::int64_t frame) {
    _nextBeat = frame;
    // Reckoned from the waking, so that rounding and late beats don't add up.
    _timer.setDelay(*_wakeTime + durationOf(frame - _framesBeforeWaking) - _clock.now());
    _timer.start();
}

void FrameClock::beat() {
    const std::int64_t frame = frameCount();
    // A copy, because handlers may start clips and so grow `_playing`.
    for (const auto& playing : std::vector(_playing)) {
        if (const auto clip = playing.lock(); clip && clip->isPlaying())
            clip->advance(frame);
    }
    _enterFrameSignal.dispatch();
    _exitFrameSignal.dispatch();

    std::erase_if(_playing, [](const auto& playing) { return playing.expired() || !playing.lock()->isPlaying(); });
    if (const auto next = nextFrameWithWork(frame)) {
        beatAt(*next);
    } else {
        _timer.stop();
        // Must come before the reset, since `frameCount` still needs the wake time.
        _framesBeforeWaking = frameCount();
        _wakeTime.reset();
    }
}

std::optional<std::int64_t> FrameClock::nextFrameWithWork(std::int64_t frame) const {
    if (_enterFrameSignal.hasListeners() || _exitFrameSignal.hasListeners())
        return frame + 1;
    std::optional<std::int64_t> next;
    // `beat` has just removed the expired clips, so each lock holds.
    for (const auto& playing : _playing) {
        const auto due = static_cast<std::int64_t>(std::ceil(playing.lock()->_dueStageFrame));
        next = std::max(frame + 1, std::min(due, next.value_or(due)));
    }
    return next;
}

} // namespace brelvan
