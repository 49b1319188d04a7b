#pragma once

#include "framework/lite/component/RangeComponent.h"

namespace brelvan {

/// Shows a value by the frame of a bar animation, by the scale of a mask and as text, whichever of them the clip has.
class ProgressBar : public RangeComponent {
public:
    /// Whether the least progress already leaves the first frame.
    bool isFirstFrameOnZeroOnly = false;
    /// Child paths, read at binding.
    std::string barAnimationName = "this";
    std::string barMaskName = "bar";
    std::string valueTextName = "valueText";
    std::function<std::string(const ProgressBar&)> formatter;

    /// The ratio that the view shows; beyond 0 or 1 it shows that end.
    virtual double displayRatio() const { return currentRatio(); }
    virtual void reset() { setCurrentRatio(0); }

protected:
    void assignView() override;
    void unassignView() override;
    void onValueChange() override;

    virtual void refreshView();

private:
    std::shared_ptr<MovieClip> _barAnimation;
    std::shared_ptr<DisplayObject> _barMask;
    std::shared_ptr<TextField> _valueText;
    bool _isHorizontal = true;
};

} // namespace brelvan
