#pragma once

#include "platform/display/Easing.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvan {

class DisplayObject;

struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// What a clip shows on each of its frames. All clips made from one definition share it.
struct Timeline {
    static constexpr double STAGE_FRAME_RATE = 30;

    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };

    struct Keyframe {
        int frame = 1;
        double value = 0;
        /// Of the way from the previous keyframe to this one.
        Easing easing = Easing::Linear;
    };

    /// One property of a layer over time.
    struct Curve {
        double valueAt(int frame) const;

        Property property = Property::X;
        /// In frame order, and at least one.
        std::vector<Keyframe> keyframes;
    };

    struct FrameRange {
        int first = 1;
        int last = 1;
    };

    /// One child of the clip.
    struct Layer {
        bool isOn(int frame) const;

        std::string name;
        std::function<std::shared_ptr<DisplayObject>()> create;
        /// The frames that show it; none for all.
        std::vector<FrameRange> frames;
        std::vector<Curve> curves;
        /// The named layer that masks it, if any.
        std::optional<std::size_t> maskLayer;
    };

    std::optional<int> frameOf(std::string_view label) const;
    /// The layers that a clip moving on to the frame from the one before it (the first frame comes after the last) may
    /// have to change: those that come or go there, and those that move. Worked out on first use, for all frames.
    const std::vector<std::size_t>& layersChangingOnto(int frame) const;
    double stageFramesPerFrame() const { return STAGE_FRAME_RATE / frameRate; }

    /// The name in the library; empty for a clip that is written in place.
    std::string linkageName;
    int frameCount = 1;
    double frameRate = STAGE_FRAME_RATE;
    bool playsAtOnce = false;
    std::vector<FrameLabel> labels;
    std::vector<int> stops;
    std::vector<FrameLabel> events;
    /// From the bottom up.
    std::vector<Layer> layers;

private:
    mutable std::vector<std::vector<std::size_t>> _changesByFrame;
};

} // namespace brelvan
