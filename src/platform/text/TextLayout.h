#pragma once

#include "platform/text/LineBreaker.h"

namespace brelvan {

/// The lines of a text, one below the other. Text that is appended costs only its own paragraphs.
class TextLayout {
public:
    struct Options : LineBreaker::Options {
        double leading = 0;
        /// Whether a final line break is followed by an empty line, which only a caret has any use for.
        bool hasOpenEnd = false;
        /// The layout ends with the first further line that reaches below it.
        std::optional<double> heightLimit;
    };

    struct Line {
        TextLine text;
        /// Where the line begins in the plain text.
        std::size_t offset = 0;
        double top = 0;
        /// The width of the widest line up to this one.
        double widest = 0;

        double bottom() const { return top + text.height(); }
    };

    TextLayout(const RichText& text, Options options);

    /// The text, made to fit a box as the format asks: smaller first if it may be, and then cut with an ellipsis.
    /// Lines far below the box are never measured.
    static TextLayout fitted(const RichText& text, Options options, const TextFormat& format, const Rect& box);

    /// Catches up with the text it was made from, which has grown at its end.
    void extend(const RichText& text);

    /// Never empty.
    const std::vector<Line>& lines() const { return _lines; }
    double width() const { return _lines.back().widest; }
    double height() const { return _lines.back().bottom(); }
    /// A lone line is never too high.
    bool fits(const Rect& box) const;

    /// How many whole lines from `first` on fit into the height; at least one.
    std::size_t linesWithin(std::size_t first, double height) const;
    /// The first of the lines that fit into the height when `last` is the lowest.
    std::size_t firstLineAbove(std::size_t last, double height) const;
    std::size_t lineAtOffset(std::size_t offset) const;
    std::size_t lineAtY(double y) const;

private:
    bool isFull() const;
    void addParagraph(const RichText::Paragraph& paragraph);
    void cutTo(const Rect& box);

    /// The last paragraph may still grow, so it is laid out again with what follows it.
    struct OpenParagraph {
        std::size_t index = 0;
        std::size_t firstLine = 0;
        std::size_t offset = 0;
    };

    Options _options;
    std::vector<Line> _lines;
    OpenParagraph _open;
};

} // namespace brelvan
