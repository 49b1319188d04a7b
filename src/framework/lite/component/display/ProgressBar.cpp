/*
 * Draws the ratio of a range as a frame of an animation and as the scale of a mask along its
 * longer side, and writes the value as text when it changes.
 */
#include "framework/lite/component/display/ProgressBar.h"

#include "framework/lite/utils/MathUtil.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace brelvan {

void ProgressBar::assignView() {
    RangeComponent::assignView();
    _barAnimation = child<MovieClip>(barAnimationName);
    _barMask = child(barMaskName);
    _valueText = child<TextField>(valueTextName);
    if (_barMask) {
        // An earlier binding may have left the mask scaled down to nothing, so its drawn shape has the last word then.
        const Rect placed = _barMask->boundsInParent();
        const Rect shape = placed.isEmpty() ? _barMask->localBounds() : placed;
        // A square mask counts as vertical.
        _isHorizontal = shape.width > shape.height;
    }
    refreshView();
}

void ProgressBar::unassignView() {
    _barAnimation.reset();
    _barMask.reset();
    _valueText.reset();
    RangeComponent::unassignView();
}

void ProgressBar::onValueChange() {
    refreshView();
    if (_valueText)
        _valueText->setText(formatter ? formatter(*this) : numberText(currentValue()));
}

void ProgressBar::refreshView() {
    const double ratio = MathUtil::clamp(displayRatio(), 0, 1);
    if (_barAnimation) {
        const int firstFrame = isFirstFrameOnZeroOnly && ratio > 0 ? 2 : 1;
        // On 100 frames a ratio of 0.004 rounds to 0 and is raised to frame 1, or to 2 with
        // `isFirstFrameOnZeroOnly`, which keeps frame 1 for a ratio of zero.
        _barAnimation->gotoAndStop(std::max(firstFrame, toInt(MathUtil::round(ratio * _barAnimation->totalFrames()))));
    }
    if (_barMask && _isHorizontal)
        _barMask->setScaleX(ratio);
    else if (_barMask)
        _barMask->setScaleY(ratio);
}

} // namespace brelvan
