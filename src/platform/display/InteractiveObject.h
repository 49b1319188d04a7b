#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Events.h"

#include <optional>

namespace brelvan {

/// A display object that receives input: its own, and that of its descendants on the way up to the stage.
///
/// The pointer is a finger, also when it is a mouse. A tap is over, press, release, click, out; moves come only while
/// pressed, and go to whatever lies under the finger.
class InteractiveObject : public DisplayObject {
public:
    Signal<PointerEvent&>& overSignal() { return _overSignal; }
    Signal<PointerEvent&>& outSignal() { return _outSignal; }
    Signal<PointerEvent&>& pressSignal() { return _pressSignal; }
    Signal<PointerEvent&>& moveSignal() { return _moveSignal; }
    Signal<PointerEvent&>& releaseSignal() { return _releaseSignal; }
    /// Pressed and released on the same object.
    Signal<PointerEvent&>& clickSignal() { return _clickSignal; }
    /// Follows the click of a second tap on the same spot.
    Signal<PointerEvent&>& doubleClickSignal() { return _doubleClickSignal; }
    /// A quick stroke that began on the object. It takes the place of the click.
    Signal<SwipeEvent&>& swipeSignal() { return _swipeSignal; }
    Signal<WheelEvent&>& wheelSignal() { return _wheelSignal; }

    /// Keys and typing go to the stage's focus, or to the stage when nothing has it.
    Signal<KeyEvent&>& keyDownSignal() { return _keyDownSignal; }
    Signal<KeyEvent&>& keyUpSignal() { return _keyUpSignal; }
    Signal<TextEvent&>& textSignal() { return _textSignal; }
    /// Whether the object now has the focus.
    Signal<bool>& focusChangeSignal() { return _focusChangeSignal; }

    Signal<TimelineEvent&>& timelineEventSignal() { return _timelineEventSignal; }

    /// The caret of an object that takes typing, in its own coordinates. Such an object gets the focus when pressed.
    virtual std::optional<Rect> caretBounds() const { return std::nullopt; }

    /// Whether a mouse shows a hand over the object, and over its children.
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool useHandCursor) { _useHandCursor = useHandCursor; }
    virtual bool showsHandCursor() const { return false; }

    /// Delivers the event to this object and its ancestors. All of them stay alive until it is over.
    template <typename EventType>
    void bubble(Signal<EventType&>& (InteractiveObject::*signal)(), EventType& event) {
        event.target = this;
        for (const auto& receiver : pathToRoot()) {
            (receiver.get()->*signal)().dispatch(event);
            if (event.isPropagationStopped)
                break;
        }
    }

protected:
    bool hitTest(Point point, InteractiveObject*& taker) override;

private:
    std::vector<std::shared_ptr<InteractiveObject>> pathToRoot();

    bool _useHandCursor = true;
    Signal<PointerEvent&> _overSignal;
    Signal<PointerEvent&> _outSignal;
    Signal<PointerEvent&> _pressSignal;
    Signal<PointerEvent&> _moveSignal;
    Signal<PointerEvent&> _releaseSignal;
    Signal<PointerEvent&> _clickSignal;
    Signal<PointerEvent&> _doubleClickSignal;
    Signal<SwipeEvent&> _swipeSignal;
    Signal<WheelEvent&> _wheelSignal;
    Signal<KeyEvent&> _keyDownSignal;
    Signal<KeyEvent&> _keyUpSignal;
    Signal<TextEvent&> _textSignal;
    Signal<bool> _focusChangeSignal;
    Signal<TimelineEvent&> _timelineEventSignal;
};

} // namespace brelvan
