#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace brelvan {

class InteractiveObject;

/// An event goes to its target and then to each of the target's ancestors, up to the stage.
struct Event {
    InteractiveObject* target = nullptr;
    /// A handler sets it to keep the event from the ancestors.
    bool isPropagationStopped = false;
};

struct PointerEvent : Event {
    /// In screen pixels.
    Point stagePosition;
    /// The finger has travelled since it was put down, so this is no plain tap.
    bool isDrag = false;
};

struct SwipeEvent : Event {
    /// 1 to the right, -1 to the left, 0 for a vertical swipe.
    int offsetX = 0;
    /// 1 downward, -1 upward, 0 for a horizontal swipe.
    int offsetY = 0;
};

struct WheelEvent : Event {
    /// In lines; positive is upward.
    int delta = 0;
};

/// Letter and digit keys have the code of their upper-case character.
namespace KeyCode {
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int DELETE = 46;
constexpr int BACK_QUOTE = 192;
/// The device's back key, and Escape on a keyboard.
constexpr int BACK = 16777238;
} // namespace KeyCode

struct KeyEvent : Event {
    int keyCode = 0;
    bool isShiftDown = false;
    bool isControlDown = false;
    /// A handler sets it to keep the device from acting on the key: the back key would leave the application.
    bool isDefaultPrevented = false;
};

/// Typing, from a keyboard or an input method.
struct TextEvent : Event {
    /// Finished text, to be inserted.
    std::string text;
    /// What an input method is still composing; it replaces the previous composition.
    std::string composition;
};

/// Raised by a clip that reaches a frame marked with an event.
struct TimelineEvent : Event {
    std::string name;
};

} // namespace brelvan
