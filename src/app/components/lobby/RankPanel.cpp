/*
 * Reads both ranks once at binding, then lets a frame callback write the one that belongs to the
 * clip's current frame. The callback starts only when the text field and the country label were
 * found, so it uses the field unchecked.
 */
#include "app/components/lobby/RankPanel.h"

#include "app/helpers/JSCallHelper.h"
#include "framework/lite/utils/MovieUtil.h"

namespace brelvan {

void RankPanel::assignView() {
    SimpleComponent::assignView();
    rankWorld = JSCallHelper::getRankWorld();
    rankCountry = JSCallHelper::getRankCountry();
    viewObject()->setVisible(false);
    _rankText = child<TextField>(rankTextName);

    const auto clip = movieClip();
    const auto countryLabel = clip ? MovieUtil::getFrameLabelByName(*clip, "rankCountry") : std::nullopt;
    if (!changeTextByFrameLabel || !_rankText || !countryLabel)
        return;
    _rankCountryFrame = countryLabel->frame;
    _frames.start();
}

void RankPanel::unassignView() {
    _frames.stop();
    _rankText = nullptr;
    SimpleComponent::unassignView();
}

void RankPanel::onEnterFrame() {
    const int frame = movieClip()->currentFrame();
    // With the label on frame 30, the text changes at frames 1 and 30 and stays as it is in
    // between.
    if (frame != 1 && frame != _rankCountryFrame)
        return;

    const std::string& rank = frame == _rankCountryFrame ? rankCountry : rankWorld;
    _rankText->setText(rank);
    if (!rank.empty() && rank != "0")
        viewObject()->setVisible(true);
}

} // namespace brelvan
