#pragma once

#include "framework/lite/component/input/Slider.h"

namespace brelvan {

/// Scrolls a target through a slider drawn in its own clip. It moves a content clip, a sibling or a child of its view,
/// past the length of the rail; in text mode it sets, and follows, the scroll position of a text field.
class ScrollBar : public SimpleComponent {
public:
    /// Whether the whole bar, and not only its thumb, is hidden while there is nothing to scroll.
    bool isAutoHideScroll = false;
    /// A child that is kept centred on the thumb.
    std::string dragIconName = "dragIcon";
    /// Accepted in descriptions, and without effect: there is no wheel scrolling, and the thumb keeps its size.
    bool isMouseScrollEnabled = true;
    double minDragSize = 25;

    /// The target and the mode may be set before binding, and outlast it.
    const std::shared_ptr<DisplayObject>& target() const { return _target; }
    void setTarget(std::shared_ptr<DisplayObject> target);
    std::shared_ptr<TextField> targetText() const;
    bool isTextScrollMode() const { return _isTextScrollMode; }
    void setIsTextScrollMode(bool isTextScrollMode);

    bool isHorizontal() const { return viewObject() && slider.isHorizontal; }
    /// Null while unbound. For content, its limits are the content's positions at the two ends of the range.
    Slider* sliderComp() { return viewObject() ? &slider : nullptr; }

    /// For after the target changed its size or text.
    void update();
    /// For after something else moved the content: the thumb goes to the content's place, which stays as it is.
    void followTarget();

protected:
    void assignView() override;
    void unassignView() override;

    std::shared_ptr<DisplayContainer> dragView();
    virtual bool isScrollNeeded() const;
    virtual void refreshSliderOnTargetChange();
    virtual void refreshTargetListeners();
    virtual void updateDragView();
    virtual void doScrollTarget();

    Slider slider;

private:
    /// The target, when it is scrolled as text.
    std::shared_ptr<TextField> scrolledText() const;
    double lengthOf(const DisplayObject& object) const;
    double maxScrollOf(const TextField& text) const;
    void refreshLimits();
    void retarget();
    void updateIcon();
    void slider_valueChangeSignalHandler();
    void text_scrollSignalHandler();

    std::shared_ptr<DisplayObject> _target;
    std::shared_ptr<DisplayObject> _icon;
    bool _isTextScrollMode = false;
    /// The slider and the text each follow the other; whichever moved first must not be moved back.
    bool _isFollowing = false;
    Subscriptions _targetSubscriptions;
};

} // namespace brelvan
