/*
 * Answers what a clip shows on a frame: the value of a curve, whether a layer is on, and which
 * layers need attention when moving to the next frame.
 */
#include "platform/display/Timeline.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

double Timeline::Curve::valueAt(int frame) const {
    const auto next = std::ranges::upper_bound(keyframes, frame, {}, &Keyframe::frame);
    if (next == keyframes.begin())
        return next->value;
    const Keyframe& previous = *std::prev(next);
    if (next == keyframes.end())
        return previous.value;
    // The next keyframe lies strictly after the frame, so the divisor is at least 1. With linear
    // easing from 0 at frame 1 to 100 at frame 11, frame 6 gives 5 / 10 and so 50.
    const double time = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.value, next->value, eased(next->easing, time));
}

bool Timeline::Layer::isOn(int frame) const {
    return frames.empty() || std::ranges::any_of(frames, [frame](FrameRange range) {
               return frame >= range.first && frame <= range.last;
           });
}

const std::vector<std::size_t>& Timeline::layersChangingOnto(int frame) const {
    if (_changesByFrame.empty()) {
        // Frames count from 1, so slot 0 stays empty. The table is never rebuilt: layers and
        // frameCount must be final before the first call.
        _changesByFrame.resize(frameCount + 1);
        for (int onto = 1; onto <= frameCount; ++onto) {
            const int from = onto == 1 ? frameCount : onto - 1;
            for (std::size_t index = 0; index < layers.size(); ++index) {
                const Layer& layer = layers[index];
                if (!layer.curves.empty() || layer.isOn(from) != layer.isOn(onto))
                    _changesByFrame[onto].push_back(index);
            }
        }
    }
    return _changesByFrame[frame];
}

std::optional<int> Timeline::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &FrameLabel::name);
    return found == labels.end() ? std::nullopt : std::optional(found->frame);
}

} // namespace brelvan
