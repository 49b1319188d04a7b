/*
 * A press on the hit area starts a frame callback that moves the thumb to the pointer, within the
 * borders if they are enabled, and signals when its place has changed; a release, disabling or
 * unbinding ends it. `_currentPos` is the state behind the ratios, and both dragging and the ratio
 * setters write it along with the thumb. Ratios are relative to the borders, so borders taken from
 * a rail must be read before a ratio is used.
 */
#include "framework/lite/component/input/Drag.h"

#include "framework/lite/utils/MathUtil.h"
#include "framework/lite/utils/log/Trace.h"
#include "platform/display/Stage.h"

namespace brelvan {

namespace {

constexpr int BORDER_DECIMALS = 1;

// Between 10 and 170 a ratio of 0.25 gives 50, and 1.5 gives 170.
double placeBetween(double start, double end, double ratio) {
    return (end - start) * MathUtil::clamp(ratio, 0, 1) + start;
}

} // namespace

void Drag::setEnabled(bool isEnabled) {
    SimpleComponent::setEnabled(isEnabled);
    if (!isEnabled)
        endDrag();
}

double Drag::dragSize() const {
    if (!_thumb)
        return 0;
    return isHorizontal ? _thumb->width() : _thumb->height();
}

void Drag::setRatioX(double ratio) {
    _currentPos.x = placeBetween(borderLeft, borderRight, ratio);
    if (_thumb)
        _thumb->setX(_currentPos.x);
}

void Drag::setRatioY(double ratio) {
    _currentPos.y = placeBetween(borderTop, borderBottom, ratio);
    if (_thumb)
        _thumb->setY(_currentPos.y);
}

void Drag::setCurrentRatio(double ratio) {
    if (isHorizontal)
        setRatioX(ratio);
    else
        setRatioY(ratio);
}

void Drag::setIsHandCursor(bool isHandCursor) {
    _isHandCursor = isHandCursor;
    if (const auto thumb = std::dynamic_pointer_cast<Sprite>(_thumb)) {
        thumb->setButtonMode(isHandCursor);
        thumb->setUseHandCursor(isHandCursor);
    }
}

void Drag::onDragViewResize() {
    if (isBordersByRail && _rail)
        readBordersFromRail();
    _dragSignal.dispatch(*this);
}

void Drag::assignView() {
    SimpleComponent::assignView();
    _thumb = findThumb();
    if (!_thumb)
        return;
    _rail = child<DisplayContainer>(railName);
    _currentPos = _thumb->position();
    // A square rail counts as vertical.
    if (isAutoOrient && _rail)
        isHorizontal = _rail->width() > _rail->height();
    setIsHandCursor(_isHandCursor);

    _hitArea = child<InteractiveObject>(hitAreaName);
    if (!_hitArea)
        _hitArea = _thumb;
    subscriptions.add(_hitArea->pressSignal(), this, &Drag::beginDrag);
    onDragViewResize();
    // Brings a thumb that was drawn beyond the borders back to the nearer end of its axis. The
    // signal fired just before still carried the ratio as drawn.
    setCurrentRatio(currentRatio());
}

void Drag::unassignView() {
    endDrag();
    _thumb.reset();
    _rail.reset();
    _hitArea.reset();
    SimpleComponent::unassignView();
}

std::shared_ptr<DisplayContainer> Drag::findThumb() const {
    auto thumb = child<DisplayContainer>(dragName);
    if (dragName.empty() || (thumb && thumb != viewObject()))
        return thumb;

    if (const auto other = child(dragName); other && other != viewObject())
        trace("WARNING! The thumb of a Drag must be a container clip!", viewObject(), other);
    else
        trace("WARNING! No thumb was found for a Drag! dragName:", dragName);
    return nullptr;
}

void Drag::readBordersFromRail() {
    const double thumbSize = isMinusDragFromRail ? dragSize() : 0;
    // Across the axis the travel is 0, so enabled borders hold the thumb on the rail's line. A
    // rail at x 10, 200 wide, with a thumb of 40 taken off, gives borders of 10 and 170.
    const Point travel = isHorizontal ? Point{_rail->width() - thumbSize, 0} : Point{0, _rail->height() - thumbSize};
    borderLeft = MathUtil::round(_rail->x(), BORDER_DECIMALS);
    borderTop = MathUtil::round(_rail->y(), BORDER_DECIMALS);
    borderRight = MathUtil::round(_rail->x() + travel.x, BORDER_DECIMALS);
    borderBottom = MathUtil::round(_rail->y() + travel.y, BORDER_DECIMALS);
}

void Drag::beginDrag() {
    if (!enabled() || isDragging() || !_thumb || !_hitArea->stage())
        return;
    const Point pointer = _thumb->pointerPosition();
    // The pointer is in the thumb's own units; scaling turns it into those of the parent, where
    // `followPointer` subtracts it. Pressed 5 units in at a scale of 2, the offset is 10. Without
    // it the thumb's origin would jump to the pointer.
    _pressOffset = {pointer.x * _thumb->scaleX(), pointer.y * _thumb->scaleY()};
    // Code may have moved the thumb since the last drag, which could end on the very spot where this one first lands.
    _prevPos = _thumb->position();

    _releaseSubscriptions.add(_hitArea->releaseSignal(), this, &Drag::endDrag);
    // The pointer may be let go away from the hit area, which would then not report the release.
    _releaseSubscriptions.add(_hitArea->stage()->releaseSignal(), this, &Drag::endDrag);
    _frames.start();
}

void Drag::followPointer() {
    if (!_thumb->parent())
        return;
    Point position = _thumb->parent()->pointerPosition() - _pressOffset;
    if (isEnableBorders) {
        position = {MathUtil::clamp(position.x, borderLeft, borderRight),
                    MathUtil::clamp(position.y, borderTop, borderBottom)};
    }
    _thumb->setPosition(position);
    _currentPos = _thumb->position();
    if (_currentPos != _prevPos)
        _dragSignal.dispatch(*this);
    // Updated after the signal, so a listener still finds the former place in `prevPos`.
    _prevPos = _currentPos;
}

void Drag::endDrag() {
    _frames.stop();
    _releaseSubscriptions.clear();
}

} // namespace brelvan
