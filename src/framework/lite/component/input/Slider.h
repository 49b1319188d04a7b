#pragma once

#include "framework/lite/component/RangeComponent.h"
#include "framework/lite/component/button/Button.h"
#include "framework/lite/component/input/Drag.h"

namespace brelvan {

/// Chooses a value by a thumb on a rail, plus and minus buttons, or typed digits; any of them may be missing. A dragged
/// value is stepped while the thumb stays under the finger; any other moves the thumb to its place.
class Slider : public RangeComponent {
public:
    /// Read at binding and handed to the Drag. `isHorizontal` then holds what the rail's shape decided.
    bool isAutoOrient = true;
    bool isHorizontal = true;
    bool isMinusDragFromRail = false;
    /// Whether a view without a rail gets an invisible one between its two buttons.
    bool isAutoRail = true;

    /// The buttons move the value by the larger of these two.
    double deltaValue = 1;
    /// Values are rounded up to a multiple of it, unless it is 0.
    double stepValue = 0;
    std::function<std::string(double)> formatter;

    std::string dragName = "drag";
    std::string railName = "rail";
    std::string plusButtonName = "plusButton";
    std::string minusButtonName = "minusButton";
    std::string valueTextName = "valueText";

    void setEnabled(bool isEnabled) override;

    /// Null while unbound.
    Drag* dragComponent() { return viewObject() ? &_drag : nullptr; }
    /// The two ends of the thumb's travel, the thumb included; -1 while unbound.
    double minCoordinate() const;
    double maxCoordinate() const;

    Signal<Slider&>& valueChangeSignal() { return _valueChangeSignal; }

protected:
    void assignView() override;
    void unassignView() override;

    double stepped(double value) const override;
    void onRatioChange() override;
    void onValueChange() override;

private:
    std::shared_ptr<DisplayObject> directChild(std::string_view name) const;
    void addAutomaticRail() const;
    void bindDrag();
    void followDrag();
    void nudge(int direction);

    Drag _drag;
    Button _plusButton;
    Button _minusButton;
    std::shared_ptr<TextField> _valueText;
    Signal<Slider&> _valueChangeSignal;
};

} // namespace brelvan
