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
    const double time = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.value, next->value, eased(next->easing, time));
}

bool Timeline::Layer::isOn(int frame) const {
    return frames.empty() || std::ranges::any_of(frames, [frame](FrameRange range) {
               return frame >= range.first && frame <= range.last;
           });
}

std::optional<int> Timeline::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &FrameLabel::name);
    return found == labels.end() ? std::nullopt : std::optional(found->frame);
}

} // namespace brelvan
