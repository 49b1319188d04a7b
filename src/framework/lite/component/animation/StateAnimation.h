#pragma once

#include "framework/lite/component/SimpleComponent.h"
#include "framework/lite/component/animation/FrameCallback.h"

#include <map>

namespace brelvan {

/// Shows the frame labels of a clip as named states. A state's name is its label up to the first "|", and its frames
/// run up to the next label; a label that contains "loop" replays. Binding sets the first state.
class StateAnimation : public SimpleComponent {
public:
    /// Whether playing the current state starts it anew, rather than only resuming it.
    bool isPlayAppliedState = false;

    /// The state last set or played; it survives unbinding.
    const std::string& currentState() const { return _currentState; }
    bool isPlayingAnimation() const { return _frames.isRunning(); }

    /// A state of more than one frame has begun to play.
    Signal<StateAnimation&>& startAnimationSignal() { return _startAnimationSignal; }
    /// A state has been reached, by a jump or by playing.
    Signal<StateAnimation&>& completeSignal() { return _completeSignal; }
    /// Follows `completeSignal` when the state was reached by playing.
    Signal<StateAnimation&>& completeAnimationSignal() { return _completeAnimationSignal; }

    bool hasState(std::string_view state) const { return _segments.contains(state); }
    /// Jumps to the state's last frame. False, and no change, for an unknown state.
    bool setState(std::string_view state);
    /// Plays the state, or the current one. False, and no change, for an unknown state.
    bool playState(std::string_view state = {});
    /// Halts where it stands, without a signal.
    void stop();

protected:
    void assignView() override;
    void unassignView() override;

private:
    struct Segment {
        int firstFrame;
        int lastFrame;
        bool isLoop;
    };

    void resume(const Segment& segment);
    void onEnterFrame();

    std::map<std::string, Segment, std::less<>> _segments;
    std::string _currentState;
    FrameCallback _frames{[this] { onEnterFrame(); }};
    Signal<StateAnimation&> _startAnimationSignal;
    Signal<StateAnimation&> _completeSignal;
    Signal<StateAnimation&> _completeAnimationSignal;
};

} // namespace brelvan
