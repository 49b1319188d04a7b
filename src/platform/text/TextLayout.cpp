/*
 * Breaks paragraphs into lines and stacks them, each line storing its top, its offset in the plain
 * text and the greatest width so far. Appending lays out only the paragraph that was last and
 * those after it, since the earlier ones can no longer change. The searches by height, position
 * and offset are binary and rely on the lines being in order. Fitting lays out the text up to the
 * box's height, tries smaller scales if the format allows, and then cuts what is left over.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

namespace {

/// Keeps a box that was sized to its text from failing by a rounding error.
constexpr double TOLERANCE = 0.01;
/// Few different sizes keep the painter's glyph caches small.
constexpr double SHRINK_STEP = 0.5;

template <typename Predicate>
std::size_t countLeading(const std::vector<TextLayout::Line>& lines, const Predicate& predicate) {
    // A binary search: the predicate must hold for the first lines and fail for all after them.
    return static_cast<std::size_t>(std::partition_point(lines.begin(), lines.end(), predicate) - lines.begin());
}

/// The largest size below the font's own at which the text fits, or else `minSize`.
double shrunkSize(const RichText& text, TextLayout::Options options, double minSize, const Rect& box) {
    double fitting = minSize;
    double tooLarge = options.font.size;
    while (tooLarge - fitting > SHRINK_STEP) {
        // Halves the gap in whole steps. From 13 to 20 it tries 16.5; if that is too large, the
        // gap of 3.5 gives 15 next. A gap above one step always yields a size strictly between the
        // two, so the loop ends. `minSize` itself is returned untested.
        const double size = fitting + std::ceil((tooLarge - fitting) / 2 / SHRINK_STEP) * SHRINK_STEP;
        options.scale = size / options.font.size;
        (TextLayout(text, options).fits(box) ? fitting : tooLarge) = size;
    }
    return fitting;
}

} // namespace

TextLayout::TextLayout(const RichText& text, Options options) : _options(std::move(options)) {
    extend(text);
}

TextLayout TextLayout::fitted(const RichText& text, Options options, const TextFormat& format, const Rect& box) {
    options.heightLimit = box.height;
    TextLayout layout(text, options);
    if (!layout.fits(box) && format.fit == TextFormat::Fit::Shrink && format.minSize < options.font.size) {
        options.scale = shrunkSize(text, options, format.minSize, box) / options.font.size;
        layout = TextLayout(text, options);
    }
    // Still needed after shrinking, as the text may be too big even at the smallest size.
    layout.cutTo(box);
    return layout;
}

void TextLayout::extend(const RichText& text) {
    // The last paragraph may have grown, so its lines go and are made again below.
    _lines.erase(_lines.begin() + static_cast<std::ptrdiff_t>(_open.firstLine), _lines.end());
    const auto& paragraphs = text.paragraphs();
    while (_open.index + 1 < paragraphs.size()) {
        const RichText::Paragraph& paragraph = paragraphs[_open.index];
        addParagraph(paragraph);
        // The extra 1 is the line feed in the plain text: in "ab\ncd" the second paragraph begins
        // at 3.
        _open = {_open.index + 1, _lines.size(), _open.offset + paragraph.text.size() + 1};
    }
    // An empty text still gets one line, as width() and height() read the last one.
    if (text.isEmpty())
        addParagraph({});
    else if (!text.isAtLineStart() || _options.hasOpenEnd)
        addParagraph(paragraphs.back());
}

bool TextLayout::fits(const Rect& box) const {
    return width() <= box.width + TOLERANCE && linesWithin(0, box.height) == _lines.size();
}

std::size_t TextLayout::linesWithin(std::size_t first, double height) const {
    const double limit = _lines[first].top + height + TOLERANCE;
    const std::size_t end = countLeading(_lines, [&](const Line& line) { return line.bottom() <= limit; });
    // Counts `first` even when it is higher than the limit, so a scrolled or cut text shows at
    // least one line.
    return std::max(end, first + 1) - first;
}

std::size_t TextLayout::firstLineAbove(std::size_t last, double height) const {
    const double limit = _lines[last].bottom() - height - TOLERANCE;
    return std::min(countLeading(_lines, [&](const Line& line) { return line.top < limit; }), last);
}

std::size_t TextLayout::lineAtOffset(std::size_t offset) const {
    // The first line begins at 0, so the count is at least 1 and the subtraction cannot wrap.
    return countLeading(_lines, [&](const Line& line) { return line.offset <= offset; }) - 1;
}

std::size_t TextLayout::lineAtY(double y) const {
    return std::min(countLeading(_lines, [&](const Line& line) { return line.bottom() <= y; }), _lines.size() - 1);
}

bool TextLayout::isFull() const {
    // A first line that is too high does not stop the layout by itself. A second one must follow,
    // or cutTo could not tell that text was left out.
    return _options.heightLimit && _lines.size() > 1 && height() > *_options.heightLimit + TOLERANCE;
}

void TextLayout::addParagraph(const RichText::Paragraph& paragraph) {
    LineBreaker breaker(paragraph, _options);
    while (!isFull()) {
        const std::size_t offset = _open.offset + breaker.offset();
        TextLine text = breaker.takeLine();
        const double top = _lines.empty() ? 0 : height() + _options.leading;
        // A running maximum lets width() read just the last line, and it stays right when extend
        // removes lines from the end.
        const double widest = std::max(text.width(), _lines.empty() ? 0 : width());
        _lines.push_back({std::move(text), offset, top, widest});
        if (breaker.isAtEnd())
            break;
    }
}

void TextLayout::cutTo(const Rect& box) {
    const std::size_t kept = linesWithin(0, box.height);
    const bool isCutShort = kept < _lines.size();
    _lines.erase(_lines.begin() + static_cast<std::ptrdiff_t>(kept), _lines.end());

    double widest = 0;
    for (Line& line : _lines) {
        // When lines were dropped, the last one kept ends in an ellipsis even if it is narrow
        // enough itself.
        if (line.text.width() > box.width + TOLERANCE || (isCutShort && &line == &_lines.back()))
            line.text.endInEllipsis(box.width);
        widest = line.widest = std::max(widest, line.text.width());
    }
}

} // namespace brelvan
