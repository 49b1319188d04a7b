#pragma once

#include "framework/lite/component/SimpleComponent.h"
#include "framework/lite/component/animation/FrameCallback.h"

namespace brelvan {

/// Writes the player's world rank and country rank in turn into a clip that plays by itself: the first from frame 1,
/// the second from the label "rankCountry". The clip stays hidden until there is a rank to show.
class RankPanel : public SimpleComponent {
public:
    /// Off, no rank is ever written.
    bool changeTextByFrameLabel = true;
    std::string rankTextName = "rankText";

protected:
    void assignView() override;
    void unassignView() override;

    std::string rankWorld = "0";
    std::string rankCountry = "0";

private:
    void onEnterFrame();

    std::shared_ptr<TextField> _rankText;
    int _rankCountryFrame = 0;
    FrameCallback _frames{[this] { onEnterFrame(); }};
};

} // namespace brelvan
