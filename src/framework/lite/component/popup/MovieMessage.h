#pragma once

#include "framework/lite/component/popup/Message.h"

namespace brelvan {

/// A popup that plays its own timeline: an intro from frame 1 up to the hide label, and an outro from there to the end.
/// It counts as shown until the outro is over; a clip without the label hides at once.
class MovieMessage : public Message {
public:
    /// Whether the intro also ends on the labelled frame itself.
    bool isStopOnHideLabel = true;
    std::string hideLabelName = "hide";
    /// Put before the title, message, ok and close paths at binding.
    std::string namePrefix = "mc.";

    void show(bool isModal = true) override;
    void hide() override;

protected:
    void assignView() override;
    void unassignView() override;

private:
    enum class Phase { Resting, Showing, Hiding };

    void setPhase(Phase phase);
    void onEnterFrame();
    void followIntro(MovieClip& clip);

    Phase _phase = Phase::Resting;
    int _previousFrame = 0;
    std::optional<int> _hideFrame;
    FrameCallback _frames{[this] { onEnterFrame(); }};
};

} // namespace brelvan
