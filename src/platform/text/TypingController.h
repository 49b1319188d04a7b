#pragma once

#include "platform/core/Timer.h"
#include "platform/text/DragFollower.h"
#include "platform/text/TextEditor.h"

namespace brelvan {

class Painter;
class TextField;
class TextViewport;

/// The part of a TextField that only an input field has: it turns keys, typing and taps into edits, and draws the
/// caret and the selection.
///
/// The field shows another text than is being edited when it masks a password or an input method is composing, so
/// offsets come in two kinds: of the editor, and shown.
class TypingController {
public:
    explicit TypingController(TextField& field);

    TextEditor& editor() { return _editor; }
    bool isFocused() const { return _isFocused; }
    /// Takes over a text that the program set, and drops any composition.
    void setText(std::string text);

    bool isComposing() const { return !_composition.empty(); }
    /// The text with the composition at the caret.
    std::string composedText() const;
    std::size_t shownCaret() const;

    /// Behind the text, and over it.
    void paintSelection(Painter& painter, const TextViewport& viewport) const;
    void paintCaret(Painter& painter, const TextViewport& viewport) const;

private:
    void focusChangeHandler(bool isFocused);
    void blinkHandler();
    void textHandler(const TextEvent& event);
    void keyDownHandler(const KeyEvent& event);
    void doubleClickHandler();
    void placeCaret(Point position, bool isSelecting);

    bool applyKey(int keyCode, bool isSelecting);
    bool applyShortcut(int keyCode);
    void moveCaretBy(Point distance, bool isSelecting);
    /// Shows what the player did. The field's listeners may free it, so nothing may follow the call.
    void publish();

    std::size_t shownOffset(std::string_view precedingText) const;
    std::size_t editorOffset(std::size_t shownOffset) const;

    TextField& _field;
    TextEditor _editor;
    std::string _composition;
    bool _isFocused = false;
    bool _isCaretLit = false;
    Timer _blinkTimer;
    DragFollower _drag;
    Subscriptions _subscriptions;
};

} // namespace brelvan
