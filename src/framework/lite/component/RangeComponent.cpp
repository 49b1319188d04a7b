/*
 * Keeps a value, its ratio and two limits in step. An incoming value is stepped, clamped and
 * turned into a ratio; an incoming ratio or limit goes the other way through `deriveValue`, which
 * leaves the ratio alone.
 */
#include "framework/lite/component/RangeComponent.h"

#include "framework/lite/utils/MathUtil.h"

#include <algorithm>

namespace brelvan {

void RangeComponent::setMinValue(double value) {
    if (std::exchange(_minValue, value) != value)
        deriveValue();
}

void RangeComponent::setMaxValue(double value) {
    if (std::exchange(_maxValue, value) != value)
        deriveValue();
}

void RangeComponent::setCurrentRatio(double ratio) {
    if (ratio == _currentRatio)
        return;
    // `onRatioChange` runs in here, while `currentValue` is still the old one.
    storeRatio(ratio);
    deriveValue();
}

void RangeComponent::setCurrentValue(double value) {
    if (value == _currentValue)
        return;
    _currentValue = allowed(value);
    const double span = _maxValue - _minValue;
    // Equal limits would divide by zero, so the ratio is then 0. Reversed limits work too: from 10
    // to 0, the value 4 gives -6 / -10 = 0.6.
    storeRatio(span == 0 ? 0 : (_currentValue - _minValue) / span);
    onValueChange();
}

double RangeComponent::allowed(double value) const {
    return MathUtil::clamp(stepped(value), std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
}

void RangeComponent::storeRatio(double ratio) {
    _currentRatio = ratio;
    onRatioChange();
}

void RangeComponent::deriveValue() {
    // With very large limits the sum can fall short of the far one, which must stay within reach.
    const double value = _currentRatio == 1 ? _maxValue : _currentRatio * (_maxValue - _minValue) + _minValue;
    if (value == _currentValue)
        return;
    _currentValue = allowed(value);
    onValueChange();
}

} // namespace brelvan
