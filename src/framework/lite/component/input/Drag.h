#pragma once

#include "framework/lite/component/SimpleComponent.h"
#include "framework/lite/component/animation/FrameCallback.h"

namespace brelvan {

/// Makes a child clip, the thumb, follow the pointer while it is pressed, and reports its place as a ratio between
/// borders. The borders bound the thumb's origin in its parent's coordinates, and may be read from a sibling rail.
class Drag : public SimpleComponent {
public:
    /// Whether a rail's shape decides `isHorizontal`.
    bool isAutoOrient = true;
    bool isHorizontal = true;
    bool isBordersByRail = false;
    /// Whether the thumb's far edge, rather than its origin, stops at the rail's end.
    bool isMinusDragFromRail = false;
    /// Whether the borders hold the thumb while it is dragged.
    bool isEnableBorders = false;
    double borderTop = 0;
    double borderLeft = 0;
    double borderBottom = 200;
    double borderRight = 200;

    /// Child paths, read at binding. An empty `dragName` makes the view itself the thumb.
    std::string hitAreaName = "drag";
    std::string dragName = "drag";
    std::string railName = "rail";

    /// Disabling ends a drag under way.
    void setEnabled(bool isEnabled) override;

    /// The thumb; null while unbound, and when the view has no usable one.
    const std::shared_ptr<DisplayContainer>& dragView() const { return _thumb; }
    bool isDragging() const { return _frames.isRunning(); }
    Point prevPos() const { return _prevPos; }
    Point currentPos() const { return _currentPos; }
    /// The thumb's size along the axis.
    double dragSize() const;

    /// Read as they are, also outside 0 to 1. Setting one holds it within those and moves the thumb, without a signal.
    double ratioX() const { return (_currentPos.x - borderLeft) / (borderRight - borderLeft); }
    double ratioY() const { return (_currentPos.y - borderTop) / (borderBottom - borderTop); }
    double currentRatio() const { return isHorizontal ? ratioX() : ratioY(); }
    void setRatioX(double ratio);
    void setRatioY(double ratio);
    void setCurrentRatio(double ratio);

    bool isHandCursor() const { return _isHandCursor; }
    void setIsHandCursor(bool isHandCursor);

    /// On each frame in which the thumb was moved.
    Signal<Drag&>& dragSignal() { return _dragSignal; }
    /// For after the rail or the thumb changed size: reads the borders again and fires `dragSignal`.
    void onDragViewResize();

protected:
    void assignView() override;
    void unassignView() override;

private:
    std::shared_ptr<DisplayContainer> findThumb() const;
    void readBordersFromRail();
    void beginDrag();
    void followPointer();
    void endDrag();

    std::shared_ptr<DisplayContainer> _thumb;
    std::shared_ptr<DisplayContainer> _rail;
    std::shared_ptr<InteractiveObject> _hitArea;
    bool _isHandCursor = true;
    Point _pressOffset;
    Point _prevPos;
    Point _currentPos;
    FrameCallback _frames{[this] { followPointer(); }};
    Subscriptions _releaseSubscriptions;
    Signal<Drag&> _dragSignal;
};

} // namespace brelvan
