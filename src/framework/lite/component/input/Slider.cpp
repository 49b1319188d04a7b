/*
 * Keeps a thumb, two buttons and a text field in step with one ranged value. Their input goes
 * through `setCurrentValue` or `setCurrentRatio`, and the hooks `onRatioChange` and
 * `onValueChange` carry the outcome back to the thumb, the text and the listeners. Binding adds a
 * missing rail before it binds the Drag, which looks the rail up by name.
 */
#include "framework/lite/component/input/Slider.h"

#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

void Slider::setEnabled(bool isEnabled) {
    RangeComponent::setEnabled(isEnabled);
    _drag.setEnabled(isEnabled);
}

double Slider::minCoordinate() const {
    if (!viewObject())
        return -1;
    return _drag.isHorizontal ? _drag.borderLeft : _drag.borderTop;
}

double Slider::maxCoordinate() const {
    if (!viewObject())
        return -1;
    // The borders bound the thumb's origin, so its size is added: a border of 170 and a thumb of
    // 40 give 210.
    return (_drag.isHorizontal ? _drag.borderRight : _drag.borderBottom) + _drag.dragSize();
}

void Slider::assignView() {
    RangeComponent::assignView();
    if (isAutoRail)
        addAutomaticRail();
    bindDrag();
    subscriptions.add(bind(_plusButton, directChild(plusButtonName)).clickSignal(), [this] { nudge(1); });
    subscriptions.add(bind(_minusButton, directChild(minusButtonName)).clickSignal(), [this] { nudge(-1); });

    _valueText = std::dynamic_pointer_cast<TextField>(directChild(valueTextName));
    if (_valueText && _valueText->isInput()) {
        // Leaves no way to type a minus sign or a decimal point.
        _valueText->setRestrict("0123456789");
        subscriptions.add(_valueText->changeSignal(), [this] { setCurrentValue(toNumber(childText(valueTextName))); });
    }
}

void Slider::unassignView() {
    _valueText.reset();
    RangeComponent::unassignView();
}

double Slider::stepped(double value) const {
    // With a step of 5, 12 becomes 15 and 10 stays 10.
    return stepValue == 0 ? value : std::ceil(value / stepValue) * stepValue;
}

void Slider::onRatioChange() {
    _drag.setCurrentRatio(currentRatio());
}

void Slider::onValueChange() {
    if (_valueText)
        _valueText->setText(formatter ? formatter(currentValue()) : numberText(currentValue()));
    _valueChangeSignal.dispatch(*this);
}

std::shared_ptr<DisplayObject> Slider::directChild(std::string_view name) const {
    const auto clip = movieClip();
    return clip ? clip->childByName(name) : nullptr;
}

void Slider::addAutomaticRail() const {
    const auto clip = movieClip();
    const auto plus = directChild(plusButtonName);
    const auto minus = directChild(minusButtonName);
    const auto thumb = directChild(dragName);
    if (child(railName) || !plus || !minus || !thumb)
        return;

    const bool isWide = clip->width() > clip->height();
    const Point start =
        isWide ? Point{minus->x() + minus->width(), thumb->y()} : Point{thumb->x(), minus->y() + minus->height()};
    // In a wide clip, a minus button at x 0 that is 30 wide and a plus button at 230 give a rail
    // that starts at 30 and is 200 long.
    const Rect line = isWide ? Rect{.width = plus->x() - start.x} : Rect{.height = plus->y() - start.y};

    const auto rail = std::make_shared<Sprite>();
    rail->setName(railName);
    rail->setPosition(start);
    rail->addChild(std::make_shared<Shape>(line));
    clip->addChild(rail);
}

void Slider::bindDrag() {
    _drag.isAutoOrient = isAutoOrient;
    _drag.isHorizontal = isHorizontal;
    _drag.isMinusDragFromRail = isMinusDragFromRail;
    _drag.dragName = dragName;
    _drag.railName = railName;
    _drag.isBordersByRail = true;
    _drag.isEnableBorders = true;
    bind(_drag, viewObject()).setCurrentRatio(currentRatio());
    isHorizontal = _drag.isHorizontal;
    // Subscribed after the binding, during which the Drag already fires its signal; heard then,
    // the place where the thumb was drawn would replace the slider's own ratio.
    subscriptions.add(_drag.dragSignal(), this, &Slider::followDrag);
}

void Slider::followDrag() {
    // A finger that only rests on the thumb reads back a ratio off by a rounding error, which stepping would turn into
    // a whole step.
    constexpr double NO_MOVEMENT = 1e-9;
    if (!(std::abs(_drag.currentRatio() - currentRatio()) < NO_MOVEMENT))
        setCurrentRatio(_drag.currentRatio());
}

void Slider::nudge(int direction) {
    // With a step of 5 and a delta of 1, going down by 1 from 10 would give 9, which rounds back
    // up to 10; the larger of the two takes it to 5.
    if (enabled())
        setCurrentValue(currentValue() + direction * std::max(deltaValue, stepValue));
}

} // namespace brelvan
