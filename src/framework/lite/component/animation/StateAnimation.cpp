/*
 * Cuts a clip into segments by its labels at binding, then plays them by watching the playhead
 * once a frame. `playState` starts the frame callback together with the clip, and `onEnterFrame`
 * loops or ends the segment at its last frame. The segments are cleared at unbinding, so a state
 * lookup fails without a clip and `movieClip()` is not used while null.
 */
#include "framework/lite/component/animation/StateAnimation.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace brelvan {

namespace {

std::string stateOf(const FrameLabel& label) {
    // "up|loop" gives "up"; without a bar the whole label is the name.
    return label.name.substr(0, label.name.find('|'));
}

} // namespace

bool StateAnimation::setState(std::string_view state) {
    const auto found = _segments.find(state);
    if (state.empty() || found == _segments.end())
        return false;
    _currentState = state;
    _frames.stop();
    movieClip()->gotoAndStop(found->second.lastFrame);
    _completeSignal.dispatch(*this);
    return true;
}

bool StateAnimation::playState(std::string_view state) {
    const auto found = _segments.find(state.empty() ? _currentState : state);
    if (found == _segments.end())
        return false;
    const auto [name, segment] = *found;
    if (name == _currentState && !isPlayAppliedState) {
        resume(segment);
        return true;
    }
    // A single frame has nothing to play, so the state is jumped to and only `completeSignal` is
    // sent.
    if (segment.firstFrame == segment.lastFrame)
        return setState(name);

    _currentState = name;
    _frames.start();
    movieClip()->gotoAndPlay(segment.firstFrame);
    _startAnimationSignal.dispatch(*this);
    return true;
}

void StateAnimation::stop() {
    if (!isPlayingAnimation())
        return;
    _frames.stop();
    movieClip()->stop();
}

void StateAnimation::assignView() {
    SimpleComponent::assignView();
    const auto clip = movieClip();
    if (!clip || clip->labels().empty())
        return;

    const auto& labels = clip->labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const FrameLabel& label = labels[i];
        // Labels at 1 and 10 in a clip of 20 frames give 1 to 9 and 10 to 20. Two labels on frame
        // 5 would give the first an end of 4, which `max` raises to 5.
        const int lastFrame = i + 1 < labels.size() ? labels[i + 1].frame - 1 : clip->totalFrames();
        _segments[stateOf(label)] = {label.frame, std::max(label.frame, lastFrame), contains(label.name, "loop")};
    }
    setState(stateOf(labels.front()));
}

void StateAnimation::unassignView() {
    _frames.stop();
    if (const auto clip = movieClip())
        clip->stop();
    _segments.clear();
    SimpleComponent::unassignView();
}

void StateAnimation::resume(const Segment& segment) {
    const auto clip = movieClip();
    // Only a state halted before its last frame goes on; a finished one stays where it is.
    if (!isPlayingAnimation() && clip->currentFrame() >= segment.firstFrame &&
        clip->currentFrame() < segment.lastFrame) {
        _frames.start();
        clip->play();
    }
}

void StateAnimation::onEnterFrame() {
    const auto clip = movieClip();
    const Segment segment = _segments.at(_currentState);
    clip->play();
    if (clip->currentFrame() != segment.lastFrame)
        return;

    if (segment.isLoop) {
        clip->gotoAndPlay(segment.firstFrame);
    } else {
        // Stopping comes before the signals, so a listener may start another state without having
        // it halted here.
        stop();
        _completeSignal.dispatch(*this);
        _completeAnimationSignal.dispatch(*this);
    }
}

} // namespace brelvan
