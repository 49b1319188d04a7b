#pragma once

#include "platform/core/Geometry.h"

#include <QRectF>
#include <optional>
#include <vector>

class QEvent;
class QInputMethodQueryEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class QWindow;

namespace brelvan {

class Runtime;

/// Passes a window's input to the runtime: one finger or the left mouse button, the wheel, keys and input methods.
class QtInput {
public:
    QtInput(QWindow& window, Runtime& runtime) : _window(window), _runtime(runtime) {}

    /// False for an event that is no input.
    bool handle(QEvent& event);
    /// Brings the mouse cursor and the input method in line with the stage, after that may have changed.
    void followStage();
    /// The same after a painting of those regions. What lies under the mouse is looked up only when one of them holds
    /// it, since that walks the whole stage.
    void followStage(const std::vector<Rect>& changes);

private:
    void mouse(const QMouseEvent& event);
    void touch(const QTouchEvent& event);
    void wheel(const QWheelEvent& event);
    void keyDown(const QKeyEvent& event);
    void answer(QInputMethodQueryEvent& query) const;
    void updateCursor();
    void updateInputMethod();

    Point toPixels(QPointF position) const;
    /// In the window's coordinates; nothing while no text is being edited.
    std::optional<QRectF> caret() const;

    QWindow& _window;
    Runtime& _runtime;
    /// Where the mouse is while it hovers over the window.
    std::optional<Point> _mousePosition;
    std::optional<int> _fingerId;
    /// Turning that has not yet made a whole line.
    int _wheelAngle = 0;
    std::optional<QRectF> _announcedCaret;
};

} // namespace brelvan
