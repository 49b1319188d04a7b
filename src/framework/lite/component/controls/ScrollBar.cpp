/*
 * Ties a slider to the place of a target, in two modes. For content, `refreshLimits` makes the
 * slider's range the positions that the content may take, and `doScrollTarget` mirrors the value
 * within it, since content moves against the thumb. For text, the range is that of the field's
 * scroll positions, and the field's scroll signal also drives the slider. `_isFollowing` is raised
 * while one side moves the other, so that the move does not come back.
 */
#include "framework/lite/component/controls/ScrollBar.h"

#include "framework/lite/utils/MathUtil.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace brelvan {

void ScrollBar::setTarget(std::shared_ptr<DisplayObject> target) {
    if (target == _target)
        return;
    _target = std::move(target);
    retarget();
}

std::shared_ptr<TextField> ScrollBar::targetText() const {
    return std::dynamic_pointer_cast<TextField>(_target);
}

void ScrollBar::setIsTextScrollMode(bool isTextScrollMode) {
    if (std::exchange(_isTextScrollMode, isTextScrollMode) != isTextScrollMode)
        retarget();
}

void ScrollBar::update() {
    const std::pair limits(slider.minValue(), slider.maxValue());
    refreshSliderOnTargetChange();
    // With the thumb at the far end the value stays the same while the content's place does not.
    if (!scrolledText() && limits != std::pair(slider.minValue(), slider.maxValue()))
        doScrollTarget();
}

void ScrollBar::followTarget() {
    // The flag is raised by the last condition, so a return for one of the earlier reasons leaves
    // it down. Raised too early, it would stay up and block all later scrolling.
    if (!_target || !viewObject() || scrolledText() || std::exchange(_isFollowing, true))
        return;
    const double position = isHorizontal() ? _target->x() : _target->y();
    // The same mirroring as in `doScrollTarget`, solved for the value: with limits of -300 and 0,
    // content at -100 gives -200.
    slider.setCurrentValue(slider.maxValue() + slider.minValue() - position);
    _isFollowing = false;
}

void ScrollBar::assignView() {
    SimpleComponent::assignView();
    slider.isMinusDragFromRail = true;
    slider.setCurrentRatio(0);
    bind(slider, viewObject());

    _icon = child(dragIconName);
    if (_icon)
        _icon->setPointerEnabled(false);
    if (const auto container = std::dynamic_pointer_cast<DisplayContainer>(_icon))
        container->setPointerChildren(false);

    refreshSliderOnTargetChange();
    // Subscribed last, so that setting up the ratio and the limits above does not move the target
    // through the handler.
    subscriptions.add(slider.valueChangeSignal(), this, &ScrollBar::slider_valueChangeSignalHandler);
}

void ScrollBar::unassignView() {
    _targetSubscriptions.clear();
    _icon.reset();
    SimpleComponent::unassignView();
}

std::shared_ptr<DisplayContainer> ScrollBar::dragView() {
    return slider.dragComponent() ? slider.dragComponent()->dragView() : nullptr;
}

bool ScrollBar::isScrollNeeded() const {
    // `refreshLimits` starts the text range at 1, so a maximum of 1 leaves no other position to
    // scroll to.
    if (const auto text = scrolledText())
        return maxScrollOf(*text) > 1;
    return _target && viewObject() && lengthOf(*_target) > slider.maxCoordinate() - slider.minCoordinate();
}

void ScrollBar::refreshSliderOnTargetChange() {
    refreshTargetListeners();
    if (!_target || !viewObject())
        return;
    refreshLimits();
    updateDragView();
}

void ScrollBar::refreshTargetListeners() {
    // This runs again on every change of target, mode or size; without clearing, the handler would
    // be subscribed once more each time.
    _targetSubscriptions.clear();
    if (const auto text = scrolledText(); text && viewObject())
        _targetSubscriptions.add(text->scrollSignal(), this, &ScrollBar::text_scrollSignalHandler);
}

void ScrollBar::updateDragView() {
    const auto thumb = dragView();
    if (!thumb)
        return;
    (isAutoHideScroll ? *displayObject() : *thumb).setVisible(isScrollNeeded());
    updateIcon();
}

void ScrollBar::doScrollTarget() {
    if (!_target || !viewObject())
        return;
    if (const auto text = scrolledText()) {
        const double position = MathUtil::round(slider.currentValue());
        if (isHorizontal())
            text->setScrollH(position);
        else
            text->setScrollV(toInt(position));
        return;
    }

    // With limits of -300 and 0, a value of -300 puts the content at 0, showing its start, and a
    // value of 0 puts it at -300, showing its end.
    const double position = slider.maxValue() + slider.minValue() - slider.currentValue();
    if (isHorizontal())
        _target->setX(position);
    else
        _target->setY(position);
}

std::shared_ptr<TextField> ScrollBar::scrolledText() const {
    return _isTextScrollMode ? targetText() : nullptr;
}

double ScrollBar::lengthOf(const DisplayObject& object) const {
    return isHorizontal() ? object.width() : object.height();
}

double ScrollBar::maxScrollOf(const TextField& text) const {
    return isHorizontal() ? text.maxScrollH() : text.maxScrollV();
}

void ScrollBar::refreshLimits() {
    if (const auto text = scrolledText()) {
        slider.setMinValue(1);
        slider.setMaxValue(maxScrollOf(*text));
        return;
    }

    const DisplayObject& view = *displayObject();
    // A child of the bar's view is placed in the view's own coordinates. A sibling shares the
    // view's parent, so the view's position has to be added.
    const Point origin = _target->parent() == &view ? Point() : view.position();
    const double offset = isHorizontal() ? origin.x : origin.y;
    const double start = slider.minCoordinate() + offset;
    // For a rail from 0 to 200 and an offset of 10, content 500 long may stand between -290 and
    // 10. Content 150 long would give 60, so the minimum becomes 10 as well and the content stays
    // at the start.
    slider.setMinValue(std::min(start, slider.maxCoordinate() - lengthOf(*_target) + offset));
    slider.setMaxValue(start);
}

void ScrollBar::retarget() {
    // The limits come first, because `doScrollTarget` computes the content's position from them.
    refreshSliderOnTargetChange();
    doScrollTarget();
}

void ScrollBar::updateIcon() {
    const auto thumb = dragView();
    if (!_icon || !thumb)
        return;
    _icon->setVisible(thumb->visible());
    // Half the difference centres the icon: a thumb 40 long and an icon 10 long give 15.
    const double inset = (lengthOf(*thumb) - lengthOf(*_icon)) / 2;
    if (isHorizontal())
        _icon->setX(thumb->x() + inset);
    else
        _icon->setY(thumb->y() + inset);
}

void ScrollBar::slider_valueChangeSignalHandler() {
    // If the flag is already up, the target moved first and the slider is catching up, so only the
    // icon has to move.
    if (!std::exchange(_isFollowing, true)) {
        doScrollTarget();
        _isFollowing = false;
    }
    updateIcon();
}

void ScrollBar::text_scrollSignalHandler() {
    const auto text = scrolledText();
    if (!text || !viewObject() || std::exchange(_isFollowing, true))
        return;
    // A text that has just grown may stand beyond the range that the slider knows.
    refreshLimits();
    slider.setCurrentValue(isHorizontal() ? text->scrollH() : text->scrollV());
    _isFollowing = false;
}

} // namespace brelvan
