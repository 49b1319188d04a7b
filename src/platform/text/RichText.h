#pragma once

#include "platform/text/TextFormat.h"

#include <optional>
#include <vector>

namespace brelvan {

/// Paragraphs of styled text. It is always well-formed UTF-8 without control characters, whatever it is given.
class RichText {
public:
    /// How a stretch of text differs from its field's format.
    struct Style {
        std::optional<Color> color;
        std::optional<double> size;
        bool isBold = false;
        bool isItalic = false;
        bool isUnderlined = false;

        bool operator==(const Style&) const = default;
    };

    /// Reaches from the end of the previous span to the byte offset `end`.
    struct Span {
        std::size_t end = 0;
        Style style;

        bool operator==(const Span&) const = default;
    };

    struct Paragraph {
        std::string text;
        std::vector<Span> spans;

        bool operator==(const Paragraph&) const = default;
    };

    RichText() = default;
    explicit RichText(std::string_view plainText) { append(plainText, Style{}); }

    /// A line break in the text (LF, CR or both) begins a new paragraph, and a tab becomes a blank.
    void append(std::string_view text, const Style& style);
    void breakLine();

    /// The last one is empty after a final line break. There are none in an empty text.
    const std::vector<Paragraph>& paragraphs() const { return _paragraphs; }
    bool isEmpty() const { return _paragraphs.empty(); }
    bool isAtLineStart() const { return isEmpty() || _paragraphs.back().text.empty(); }
    /// The paragraphs, with a line feed between them.
    std::string plainText() const;
    /// The same text in one paragraph, with blanks for the line breaks.
    RichText onOneLine() const;

    bool operator==(const RichText&) const = default;

private:
    void appendCharacter(char32_t character, const Style& style);

    std::vector<Paragraph> _paragraphs;
};

} // namespace brelvan
