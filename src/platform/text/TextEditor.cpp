/*
 * Edits a UTF-8 string around two byte offsets, the caret and the anchor. What lies between them
 * is the selection, and equal offsets mean that there is none. Typing and erasing both end in
 * replaceSelection, which leaves the two offsets together behind the new text. The restriction and
 * the length limit are applied in insert alone.
 */
#include "platform/text/TextEditor.h"

#include "platform/core/Utf8.h"
#include "platform/text/Characters.h"
#include "platform/text/RichText.h"

namespace brelvan {

void TextEditor::setText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    moveCaret(_text.size(), false);
}

void TextEditor::setRestrict(std::string_view characters) {
    _allowedRanges.clear();
    for (std::size_t offset = 0; offset < characters.size();) {
        const char32_t first = utf8::next(characters, offset);
        // A "-" counts as a range only with something after it: "a-z" gives one range, while "a-"
        // gives "a" and then "-" by itself.
        const bool isRange = offset + 1 < characters.size() && characters[offset] == '-';
        _allowedRanges.emplace_back(first, isRange ? utf8::next(characters, ++offset) : first);
    }
}

void TextEditor::moveCaret(std::size_t offset, bool isSelecting) {
    _caret = characters::startAt(_text, offset);
    if (!isSelecting)
        _anchor = _caret;
}

void TextEditor::moveLeft(bool isSelecting) {
    // With a selection, a plain move only collapses it to its left end and takes no further step.
    moveCaret(hasSelection() && !isSelecting ? selectionBegin() : characters::before(_text, _caret), isSelecting);
}

void TextEditor::moveRight(bool isSelecting) {
    moveCaret(hasSelection() && !isSelecting ? selectionEnd() : characters::after(_text, _caret), isSelecting);
}

std::size_t TextEditor::selectionBegin() const {
    return std::min(_caret, _anchor);
}

std::size_t TextEditor::selectionEnd() const {
    return std::max(_caret, _anchor);
}

std::string TextEditor::selectedText() const {
    return _text.substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void TextEditor::selectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void TextEditor::insert(std::string_view typed) {
    const RichText cleaned(typed);
    const std::string offered = _isMultiline ? cleaned.plainText() : cleaned.onOneLine().plainText();

    std::string accepted;
    // The selected characters will be replaced, so they free their room: with 5 characters, 2 of
    // them selected, and a limit of 6, 3 more are accepted.
    std::size_t length = utf8::length(_text) - utf8::length(selectedText());
    for (std::size_t offset = 0; offset < offered.size() && (_maxChars == 0 || length < _maxChars);) {
        if (const char32_t character = utf8::next(offered, offset); allows(character)) {
            utf8::append(accepted, character);
            ++length;
        }
    }
    if (!accepted.empty())
        replaceSelection(accepted);
}

void TextEditor::eraseBackward() {
    // Moving with the anchor held selects the neighbouring character, which replaceSelection then
    // removes.
    if (!hasSelection())
        moveLeft(true);
    replaceSelection({});
}

void TextEditor::eraseForward() {
    if (!hasSelection())
        moveRight(true);
    replaceSelection({});
}

bool TextEditor::allows(char32_t character) const {
    return _allowedRanges.empty() || std::any_of(_allowedRanges.begin(), _allowedRanges.end(), [&](const auto& range) {
               return character >= range.first && character <= range.second;
           });
}

void TextEditor::replaceSelection(std::string_view replacement) {
    const std::size_t begin = selectionBegin();
    _text.replace(begin, selectionEnd() - begin, replacement);
    _caret = _anchor = begin + replacement.size();
}

} // namespace brelvan
