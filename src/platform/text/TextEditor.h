#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brelvan {

/// A plain text with a caret and a selection, and the rules for what may be typed into it. Offsets count bytes.
class TextEditor {
public:
    const std::string& text() const { return _text; }
    /// Takes well-formed text whatever the rules say. The caret goes to the end, unless the text stays the same.
    void setText(std::string text);

    /// The characters that may be typed, "a-z" standing for a range; the empty text allows all.
    void setRestrict(std::string_view characters);
    /// 0 for no limit.
    void setMaxChars(std::size_t count) { _maxChars = count; }
    /// Otherwise a typed line break becomes a blank.
    void setMultiline(bool isMultiline) { _isMultiline = isMultiline; }

    std::size_t caret() const { return _caret; }
    /// With `isSelecting` the other end of the selection stays where it is.
    void moveCaret(std::size_t offset, bool isSelecting);
    void moveLeft(bool isSelecting);
    void moveRight(bool isSelecting);

    bool hasSelection() const { return _caret != _anchor; }
    std::size_t selectionBegin() const;
    std::size_t selectionEnd() const;
    std::string selectedText() const;
    void selectAll();

    /// Replaces the selection by as much of the text as the rules allow; when that is nothing, the selection stays.
    void insert(std::string_view typed);
    /// These two erase the selection if there is one, and else one character.
    void eraseBackward();
    void eraseForward();

private:
    bool allows(char32_t character) const;
    void replaceSelection(std::string_view replacement);

    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
    std::vector<std::pair<char32_t, char32_t>> _allowedRanges;
    std::size_t _maxChars = 0;
    bool _isMultiline = false;
};

} // namespace brelvan
