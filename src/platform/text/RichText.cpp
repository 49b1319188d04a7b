/*
 * Turns raw bytes into paragraphs of styled spans and back into plain text. Each decoded character
 * is dropped as a control character, starts a new paragraph as a line break, or joins the last
 * paragraph, whose last span grows as long as the style stays the same. The list of paragraphs
 * stays empty until the first break or visible character arrives.
 */
#include "platform/text/RichText.h"

#include "platform/core/Utf8.h"

namespace brelvan {

namespace {

bool isLineBreak(char32_t character) {
    return character == '\n' || character == '\r' || character == U'\u2028' || character == U'\u2029';
}

bool isControl(char32_t character) {
    return character < ' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

void RichText::append(std::string_view text, const Style& style) {
    for (std::size_t offset = 0; offset < text.size();) {
        // Skipping the CR leaves the LF to make the break, so "a\r\nb" gives two paragraphs and
        // not three.
        if (text.substr(offset).starts_with("\r\n"))
            ++offset;
        const char32_t character = utf8::next(text, offset);
        if (isLineBreak(character))
            breakLine();
        else if (character == '\t')
            appendCharacter(' ', style);
        else if (!isControl(character))
            appendCharacter(character, style);
    }
}

void RichText::breakLine() {
    // A break needs a paragraph on both sides, so "\n" in an empty text gives two empty ones.
    _paragraphs.resize(isEmpty() ? 2 : _paragraphs.size() + 1);
}

std::string RichText::plainText() const {
    std::string text;
    for (const Paragraph& paragraph : _paragraphs) {
        if (&paragraph != &_paragraphs.front())
            text += '\n';
        text += paragraph.text;
    }
    return text;
}

RichText RichText::onOneLine() const {
    RichText line;
    for (const Paragraph& paragraph : _paragraphs) {
        if (&paragraph != &_paragraphs.front())
            line.append(" ", Style{});
        std::size_t begin = 0;
        for (const Span& span : paragraph.spans) {
            line.append(std::string_view(paragraph.text).substr(begin, span.end - begin), span.style);
            begin = span.end;
        }
    }
    return line;
}

void RichText::appendCharacter(char32_t character, const Style& style) {
    if (isEmpty())
        _paragraphs.emplace_back();
    Paragraph& paragraph = _paragraphs.back();
    // A new span has the end 0 until the last statement here sets it, after the bytes are in.
    if (paragraph.spans.empty() || paragraph.spans.back().style != style)
        paragraph.spans.push_back({.style = style});
    utf8::append(paragraph.text, character);
    paragraph.spans.back().end = paragraph.text.size();
}

} // namespace brelvan
