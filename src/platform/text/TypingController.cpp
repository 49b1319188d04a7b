/*
 * Connects a text field's input events to a text editor and paints the caret, the selection and
 * the mark under a composition. Handlers first check that the field accepts the event, then change
 * the editor or the composition, and finish with publish(), which resets the blinking and tells
 * the field. Positions from the viewport are shown offsets and pass through editorOffset() before
 * they reach the editor; shownOffset() goes the other way for painting.
 */
#include "platform/text/TypingController.h"

#include "platform/core/Utf8.h"
#include "platform/device/Device.h"
#include "platform/device/Painter.h"
#include "platform/device/System.h"
#include "platform/text/TextField.h"

#include <limits>

namespace brelvan {

namespace {

constexpr Milliseconds BLINK_DELAY = 530;
constexpr Color SELECTION_COLOR{0x805B8DEF};
constexpr double COMPOSITION_MARK_HEIGHT = 1;
// Sends HOME and END beyond either side of the line, so that the hit test settles on its first or
// last offset.
constexpr double FAR = std::numeric_limits<double>::infinity();

} // namespace

TypingController::TypingController(TextField& field) : _field(field), _blinkTimer(BLINK_DELAY), _drag(field) {
    _subscriptions.add(field.focusChangeSignal(), this, &TypingController::focusChangeHandler);
    _subscriptions.add(field.textSignal(), this, &TypingController::textHandler);
    _subscriptions.add(field.keyDownSignal(), this, &TypingController::keyDownHandler);
    _subscriptions.add(field.doubleClickSignal(), this, &TypingController::doubleClickHandler);
    _subscriptions.add(_drag.startSignal(), [this](Point position) { placeCaret(position, false); });
    _subscriptions.add(_drag.moveSignal(), [this](Point position) { placeCaret(position, true); });
    _subscriptions.add(_blinkTimer.tickSignal(), this, &TypingController::blinkHandler);
}

// Does not publish, unlike the handlers, so it neither restarts the blinking nor calls showEdit().
void TypingController::setText(std::string text) {
    _composition.clear();
    _editor.setText(std::move(text));
}

std::string TypingController::composedText() const {
    return std::string(_editor.text()).insert(_editor.caret(), _composition);
}

// The composition counts as preceding text, so the caret stands after it, and in a password field
// its characters are measured as masks too.
std::size_t TypingController::shownCaret() const {
    return shownOffset(_editor.text().substr(0, _editor.caret()) + _composition);
}

void TypingController::paintSelection(Painter& painter, const TextViewport& viewport) const {
    const std::string_view text = _editor.text();
    const std::size_t begin = shownOffset(text.substr(0, _editor.selectionBegin()));
    if (!isComposing()) {
        for (const Rect& box : viewport.boxesAround(begin, shownOffset(text.substr(0, _editor.selectionEnd()))))
            painter.drawBox(box, BoxStyle::solid(SELECTION_COLOR));
        return;
    }
    // textHandler() has removed the selection by the time a composition shows, so this range
    // covers just the composed text, which gets a thin line along its lower edge.
    for (const Rect& box : viewport.boxesAround(begin, shownCaret())) {
        painter.drawBox({box.x, box.bottom() - COMPOSITION_MARK_HEIGHT, box.width, COMPOSITION_MARK_HEIGHT},
                        BoxStyle::solid(_field.format().color));
    }
}

void TypingController::paintCaret(Painter& painter, const TextViewport& viewport) const {
    if (_isCaretLit && !_editor.hasSelection())
        painter.drawBox(viewport.caretAt(shownCaret()), BoxStyle::solid(_field.format().color));
}

void TypingController::focusChangeHandler(bool isFocused) {
    // Set before publish(), which starts or stops the blinking by it.
    _isFocused = isFocused;
    // A half-composed word counts as typed: a tap on a send button must not lose it.
    _editor.insert(std::exchange(_composition, {}));
    publish();
}

void TypingController::blinkHandler() {
    // A field that is hidden loses the keys without being told, and its caret must not keep the program awake.
    if (!_field.isShown()) {
        // If the field is still focused, the next publish() starts the timer again.
        _blinkTimer.stop();
        _isCaretLit = false;
        return;
    }
    _isCaretLit = !_isCaretLit;
    _field.invalidate();
}

void TypingController::textHandler(const TextEvent& event) {
    if (!_field.isInput())
        return;
    // Finished text goes in before the composition is replaced. Each event carries the whole
    // composition: after "n" and then "ni", an event with the text "ni" and no composition inserts
    // the word and ends composing.
    _editor.insert(event.text);
    _composition = RichText(event.composition).onOneLine().plainText();
    // A composition replaces the selection as typed text would, and the painting relies on the two
    // not coexisting.
    if (isComposing() && _editor.hasSelection())
        _editor.eraseBackward();
    publish();
}

void TypingController::keyDownHandler(const KeyEvent& event) {
    // While composing, keys must not alter the editor's text around the composition.
    if (!_field.isInput() || isComposing())
        return;
    // Shortcuts come first, but one that does not apply falls through, so LEFT still moves the
    // caret with control held.
    if ((event.isControlDown && applyShortcut(event.keyCode)) || applyKey(event.keyCode, event.isShiftDown))
        publish();
}

void TypingController::doubleClickHandler() {
    if (!_field.isInput() || isComposing())
        return;
    _editor.selectAll();
    publish();
}

void TypingController::placeCaret(Point position, bool isSelecting) {
    if (!_field.isInput() || isComposing())
        return;
    _editor.moveCaret(editorOffset(_field.viewport().offsetAt(position)), isSelecting);
    publish();
}

bool TypingController::applyKey(int keyCode, bool isSelecting) {
    // The distance between the centres of two lines of equal height: 24 for lines of 20 with a
    // leading of 4.
    const double lineStep = _field.viewport().caretAt(shownCaret()).height + _field.format().leading;
    switch (keyCode) {
    case KeyCode::BACKSPACE: _editor.eraseBackward(); return true;
    case KeyCode::DELETE: _editor.eraseForward(); return true;
    case KeyCode::LEFT: _editor.moveLeft(isSelecting); return true;
    case KeyCode::RIGHT: _editor.moveRight(isSelecting); return true;
    case KeyCode::HOME: moveCaretBy({-FAR, 0}, isSelecting); return true;
    case KeyCode::END: moveCaretBy({FAR, 0}, isSelecting); return true;
    case KeyCode::UP: moveCaretBy({0, -lineStep}, isSelecting); return true;
    case KeyCode::DOWN: moveCaretBy({0, lineStep}, isSelecting); return true;
    case KeyCode::ENTER:
        if (_field.isMultiline())
            _editor.insert("\n");
        return _field.isMultiline();
    default: return false;
    }
}

bool TypingController::applyShortcut(int keyCode) {
    switch (keyCode) {
    case 'A': _editor.selectAll(); return true;
    case 'V': _editor.insert(device().system.clipboardText()); return true;
    case 'C':
    case 'X':
        // Without a selection the clipboard keeps its content, and a masked password is not copied
        // out as plain text.
        if (!_editor.hasSelection() || _field.isPassword())
            return false;
        device().system.setClipboardText(_editor.selectedText());
        if (keyCode == 'X')
            _editor.eraseBackward();
        return true;
    default: return false;
    }
}

void TypingController::moveCaretBy(Point distance, bool isSelecting) {
    const TextViewport viewport = _field.viewport();
    const Rect caret = viewport.caretAt(shownCaret());
    // Measuring from the caret's middle lands a vertical step in the middle of the next line: from
    // a centre at 10, a step of 24 reaches 34, inside a line from 24 to 44.
    _editor.moveCaret(editorOffset(viewport.offsetAt(Point{caret.x, caret.center().y} + distance)), isSelecting);
}

void TypingController::publish() {
    // Lights the caret at once, so that it stays visible while the player types or moves it.
    _isCaretLit = _isFocused;
    if (_isFocused)
        _blinkTimer.restart();
    else
        _blinkTimer.stop();
    _field.showEdit();
}

// A password shows one mask for each character, whatever its size in bytes. If the mask took 3
// bytes, "éa", 3 bytes but 2 characters, would give 6.
std::size_t TypingController::shownOffset(std::string_view precedingText) const {
    return _field.isPassword() ? utf8::length(precedingText) * TextField::PASSWORD_MASK.size() : precedingText.size();
}

// The inverse of shownOffset(), valid only without a composition, whose bytes the editor does not
// hold; the callers return early while composing. With a mask of 3 bytes, 6 means 2 characters,
// which are stepped over in the real text.
std::size_t TypingController::editorOffset(std::size_t shownOffset) const {
    if (!_field.isPassword())
        return shownOffset;
    const std::string& text = _editor.text();
    std::size_t offset = 0;
    for (std::size_t count = shownOffset / TextField::PASSWORD_MASK.size(); count > 0 && offset < text.size(); --count)
        utf8::next(text, offset);
    return offset;
}

} // namespace brelvan
