#pragma once

#include "platform/text/RichText.h"
#include "platform/text/TextLine.h"

namespace brelvan {

/// Cuts one paragraph into lines: at blanks and after hyphens, and inside a word only when it fills a line alone.
class LineBreaker {
public:
    struct Options {
        Font font;
        Color color;
        /// Without it, a paragraph is one line.
        std::optional<double> wrapWidth;
        /// Applies to every font size, also those of the markup.
        double scale = 1;
    };

    /// Both must outlive it.
    LineBreaker(const RichText::Paragraph& paragraph, const Options& options)
        : _paragraph(paragraph), _options(options) {}

    /// Where in the paragraph the next line begins.
    std::size_t offset() const { return _offset; }
    bool isAtEnd() const { return _offset == _paragraph.text.size(); }
    /// The blanks at which a line is broken belong to no line. At the paragraph's end it gives an empty line.
    TextLine takeLine();

private:
    std::string_view rest() const { return std::string_view(_paragraph.text).substr(_offset); }
    std::size_t wrappedLength(double width) const;
    TextLine nextCharacters(std::size_t length) const;
    TextLine::Run runOf(std::string_view text, const RichText::Style& style) const;

    const RichText::Paragraph& _paragraph;
    const Options& _options;
    std::size_t _offset = 0;
};

} // namespace brelvan
