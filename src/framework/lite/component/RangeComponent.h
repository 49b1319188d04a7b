#pragma once

#include "framework/lite/component/UIComponent.h"

namespace brelvan {

/// A value between two limits, given in either order, and its ratio between them: what sliders and progress bars share.
/// A value that is set is held exactly and decides the ratio; a new ratio or limit decides the value.
class RangeComponent : public UIComponent {
public:
    double minValue() const { return _minValue; }
    void setMinValue(double value);
    double maxValue() const { return _maxValue; }
    void setMaxValue(double value);

    /// Held as it is set, also outside 0 to 1.
    double currentRatio() const { return _currentRatio; }
    void setCurrentRatio(double ratio);

    /// Always within the limits; what is not a number becomes the lower one.
    double currentValue() const { return _currentValue; }
    void setCurrentValue(double value);

protected:
    /// What an incoming value becomes before it is held to the limits.
    virtual double stepped(double value) const { return value; }
    virtual void onRatioChange() {}
    /// Runs whenever a value came in that differs from the one held, also when it ends up the same.
    virtual void onValueChange() = 0;

private:
    double allowed(double value) const;
    void storeRatio(double ratio);
    void deriveValue();

    double _minValue = 0;
    double _maxValue = 1;
    double _currentRatio = 0;
    double _currentValue = 0;
};

} // namespace brelvan
