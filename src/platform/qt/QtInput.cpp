/*
 * Turns Qt's window events into the runtime's input, and shows the stage's state back to Qt as a
 * cursor shape and an input method. `handle` sorts an event by type, passes it on, accepts it and
 * then follows the stage, since input may change what lies under the mouse or where the caret is.
 * Between events it keeps the last mouse position, the finger being followed, the unused wheel
 * angle and the caret last announced.
 */
#include "platform/qt/QtInput.h"

#include "platform/Runtime.h"
#include "platform/device/System.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace brelvan {

namespace {

/// One notch of a wheel scrolls three lines.
constexpr int WHEEL_ANGLE_PER_LINE = QWheelEvent::DefaultDeltasPerStep / 3;

/// 0 for a key that has no code.
int keyCodeOf(int key) {
    switch (key) {
    case Qt::Key_Backspace: return KeyCode::BACKSPACE;
    case Qt::Key_Tab: return KeyCode::TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::ENTER;
    case Qt::Key_End: return KeyCode::END;
    case Qt::Key_Home: return KeyCode::HOME;
    case Qt::Key_Left: return KeyCode::LEFT;
    case Qt::Key_Up: return KeyCode::UP;
    case Qt::Key_Right: return KeyCode::RIGHT;
    case Qt::Key_Down: return KeyCode::DOWN;
    case Qt::Key_Delete: return KeyCode::DELETE;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return KeyCode::BACK_QUOTE;
    case Qt::Key_Escape:
    case Qt::Key_Back: return KeyCode::BACK;
    default: break;
    }
    // For these ranges and the space Qt's key values equal the ASCII codes, such as 65 for A, so
    // they pass through unchanged. Other keys give 0.
    const bool isLetterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    return isLetterOrDigit || key == Qt::Key_Space ? key : 0;
}

KeyEvent keyEventOf(const QKeyEvent& key) {
    KeyEvent event;
    event.keyCode = keyCodeOf(key.key());
    event.isShiftDown = key.modifiers().testFlag(Qt::ShiftModifier);
    event.isControlDown = key.modifiers().testFlag(Qt::ControlModifier);
    return event;
}

// Control or Alt alone makes a shortcut, while both or neither may type: Ctrl+C is held back,
// AltGr+E goes through. Control characters are refused because keys like Backspace and Enter carry
// one as their text.
bool typesText(const QKeyEvent& key) {
    // Some systems report AltGr, which does type, as Control with Alt.
    const bool isShortcut = key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    return !isShortcut && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

} // namespace

// False leaves the event to the caller. A query returns before the stage is followed, since
// answering it changes nothing there.
bool QtInput::handle(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: mouse(static_cast<QMouseEvent&>(event)); break;
    // Without a position `updateCursor` does nothing until the mouse comes back.
    case QEvent::Leave: _mousePosition.reset(); return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: touch(static_cast<QTouchEvent&>(event)); break;
    case QEvent::Wheel: wheel(static_cast<QWheelEvent&>(event)); break;
    case QEvent::KeyPress: keyDown(static_cast<QKeyEvent&>(event)); break;
    case QEvent::KeyRelease: _runtime.input().keyUp(keyEventOf(static_cast<QKeyEvent&>(event))); break;
    case QEvent::InputMethod: {
        const auto& typing = static_cast<QInputMethodEvent&>(event);
        // The committed text is final; the preedit text is still being composed, and a later event
        // may replace it.
        _runtime.input().type(typing.commitString().toStdString(), typing.preeditString().toStdString());
        break;
    }
    case QEvent::InputMethodQuery: answer(static_cast<QInputMethodQueryEvent&>(event)); return true;
    default: return false;
    }
    event.accept();
    followStage();
    return true;
}

void QtInput::followStage() {
    updateCursor();
    updateInputMethod();
}

// The picture can change under a resting mouse, so the cursor is looked up again when a changed
// region contains it. The caret is checked in any case, which costs little while it stays put.
void QtInput::followStage(const std::vector<Rect>& changes) {
    if (_mousePosition &&
        std::ranges::any_of(changes, [&](const Rect& rect) { return rect.contains(*_mousePosition); }))
        updateCursor();
    updateInputMethod();
}

void QtInput::mouse(const QMouseEvent& event) {
    const Point position = toPixels(event.position());
    // Remembered for any button, though just the left one presses and releases.
    _mousePosition = position;
    if (event.type() == QEvent::MouseMove)
        _runtime.input().move(position);
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
        _runtime.input().press(position);
    else if (event.button() == Qt::LeftButton)
        _runtime.input().release(position);
}

void QtInput::touch(const QTouchEvent& event) {
    InputRouter& input = _runtime.input();
    if (event.type() == QEvent::TouchCancel) {
        _fingerId.reset();
        input.cancel();
        return;
    }
    // The first finger to touch acts as the mouse button. Others are ignored until it lifts: with
    // finger 1 down, finger 2 can press and move without effect, and after 1 is released the next
    // new touch takes over.
    for (const QEventPoint& finger : event.points()) {
        const Point position = toPixels(finger.position());
        if (!_fingerId && finger.state() == QEventPoint::Pressed) {
            _fingerId = finger.id();
            input.press(position);
        } else if (_fingerId == finger.id() && finger.state() == QEventPoint::Updated) {
            input.move(position);
        } else if (_fingerId == finger.id() && finger.state() == QEventPoint::Released) {
            // Forgotten before the release is passed on, so that the next touch can press.
            _fingerId.reset();
            input.release(position);
        }
    }
}

void QtInput::wheel(const QWheelEvent& event) {
    // A line takes 120 / 3 = 40 units, and finer wheels send less at a time. Two steps of 30 give
    // no line at first, then 60 / 40 = 1 line with 20 kept. Division rounds toward zero, so
    // scrolling back works alike: -50 gives -1 and keeps -10.
    _wheelAngle += event.angleDelta().y();
    const int lines = _wheelAngle / WHEEL_ANGLE_PER_LINE;
    _wheelAngle %= WHEEL_ANGLE_PER_LINE;
    if (lines != 0)
        _runtime.input().wheel(toPixels(event.position()), lines);
}

void QtInput::keyDown(const QKeyEvent& event) {
    const KeyEvent key = keyEventOf(event);
    // The stage sees the key first. If it prevents the default, the key neither leaves the program
    // nor types; otherwise Escape and the Back key exit, and other keys type their text, if they
    // have any.
    const bool isPrevented = _runtime.input().keyDown(key);
    if (isPrevented)
        return;
    if (key.keyCode == KeyCode::BACK)
        _runtime.device().system.exit();
    else if (typesText(event))
        _runtime.input().type(event.text().toStdString());
}

void QtInput::answer(QInputMethodQueryEvent& query) const {
    // Null when nothing has the focus or when the focus is no text field; then no password hints
    // are given.
    const auto field = std::dynamic_pointer_cast<TextField>(_runtime.stage().focus());
    const Qt::InputMethodHints secret = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase;
    // The field cannot take back what was typed, so the keyboard must not correct it.
    const Qt::InputMethodHints hints = (field && field->isPassword() ? secret : Qt::ImhNone) | Qt::ImhNoPredictiveText;
    // Input is enabled exactly while there is a caret, so the keyboard has no place to type into
    // without one.
    query.setValue(Qt::ImEnabled, caret().has_value());
    query.setValue(Qt::ImCursorRectangle, caret().value_or(QRectF()));
    query.setValue(Qt::ImHints, hints.toInt());
    query.accept();
}

void QtInput::updateCursor() {
    if (!_mousePosition)
        return;
    const auto shape = _runtime.input().showsHandCursorAt(*_mousePosition) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Set only on a change, since this runs after nearly every event and many paints.
    if (_window.cursor().shape() != shape)
        _window.setCursor(shape);
}

void QtInput::updateInputMethod() {
    // The new caret is stored before Qt is told, so a nested call that finds the same caret
    // returns at once.
    const auto previous = std::exchange(_announcedCaret, caret());
    if (previous == _announcedCaret)
        return;
    QInputMethod& inputMethod = *QGuiApplication::inputMethod();
    inputMethod.update(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImHints);
    // With the caret gone there is no place for a half-composed word, so it is discarded.
    if (!_announcedCaret)
        inputMethod.reset();
    // The keyboard is shown or hidden when a caret appears or vanishes. One that merely moves,
    // even to another field, leaves it as it is, so a keyboard the user has put away does not
    // return with each letter.
    if (previous.has_value() != _announcedCaret.has_value())
        inputMethod.setVisible(_announcedCaret.has_value());
}

// Qt counts in device-independent units and the stage in pixels: at a ratio of 2 the point (10,
// 20) becomes (20, 40).
Point QtInput::toPixels(QPointF position) const {
    return Point{position.x(), position.y()} * _window.devicePixelRatio();
}

// Goes the opposite way to `toPixels`: the caret's bounds are mapped from the focused object to
// the stage, then divided by the ratio, so 40 pixels become 20 units at a ratio of 2. Empty
// without a focus, or when the focus shows no caret.
std::optional<QRectF> QtInput::caret() const {
    const auto focus = _runtime.stage().focus();
    const auto bounds = focus ? focus->caretBounds() : std::nullopt;
    if (!bounds)
        return std::nullopt;
    const Rect pixels = focus->globalTransform().map(*bounds);
    const double ratio = _window.devicePixelRatio();
    return QRectF(pixels.x / ratio, pixels.y / ratio, pixels.width / ratio, pixels.height / ratio);
}

} // namespace brelvan
