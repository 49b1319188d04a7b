/*
 * Measures and draws a line of styled runs, and converts between byte offsets and horizontal
 * positions. Each run stores its width when the line is built or shortened; the lookups walk the
 * runs by those widths and measure a prefix only in the run that holds the answer. A change to a
 * run's text must therefore be followed by measure().
 */
#include "platform/text/TextLine.h"

#include "platform/device/Device.h"
#include "platform/device/Painter.h"
#include "platform/text/Characters.h"

namespace brelvan {

namespace {

constexpr std::string_view ELLIPSIS = "…";
/// In parts of the font's size.
constexpr double UNDERLINE_DROP = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.07;

double widthOf(std::string_view text, const Font& font) {
    return text.empty() ? 0 : device().textShaper.advance(text, font);
}

double widthUpTo(const TextLine::Run& run, std::size_t length) {
    return widthOf(std::string_view(run.text).substr(0, length), run.font);
}

std::size_t lengthWithin(const TextLine::Run& run, double width) {
    return characters::longestPrefix(run.text, [&](std::size_t length) { return widthUpTo(run, length) <= width; });
}

} // namespace

TextLine::TextLine(std::vector<Run> runs) : _runs(std::move(runs)) {
    measure();
}

std::size_t TextLine::length() const {
    std::size_t length = 0;
    for (const Run& run : _runs)
        length += run.text.size();
    return length;
}

// An offset on the seam of two runs counts in the later one: with runs of 3 and 4 bytes, offset 3
// becomes 0 in the second. Offsets past the end give the full width.
double TextLine::xAt(std::size_t offset) const {
    double x = 0;
    for (const Run& run : _runs) {
        if (offset < run.text.size())
            return x + widthUpTo(run, offset);
        offset -= run.text.size();
        x += run.width;
    }
    return x;
}

std::size_t TextLine::offsetAt(double x) const {
    std::size_t offset = 0;
    for (const Run& run : _runs) {
        if (x < run.width) {
            const std::size_t left = lengthWithin(run, x);
            const std::size_t right = characters::after(run.text, left);
            // A tie goes left: in a character from 10 to 18, x = 14 picks its start.
            return offset + (x - widthUpTo(run, left) <= widthUpTo(run, right) - x ? left : right);
        }
        offset += run.text.size();
        x -= run.width;
    }
    return offset;
}

void TextLine::endInEllipsis(double maxWidth) {
    const auto roomAfterEllipsis = [&](const Run& run) { return maxWidth - widthOf(ELLIPSIS, run.font); };

    auto last = _runs.begin();
    // Passes a run only if it fits whole and the ellipsis, in the next run's font, still fits
    // after it. With a limit of 100, an ellipsis of 10 and runs of 40 and 80, the second run is
    // cut to 50.
    while (last + 1 != _runs.end() && last->width <= roomAfterEllipsis(*(last + 1))) {
        maxWidth -= last->width;
        ++last;
    }
    last->text.resize(lengthWithin(*last, roomAfterEllipsis(*last)));
    // For a text of spaces only, npos + 1 wraps to 0 and empties it.
    last->text.resize(last->text.find_last_not_of(' ') + 1);
    last->text += ELLIPSIS;
    _runs.erase(last + 1, _runs.end());
    measure();
}

void TextLine::paint(Painter& painter, Point topLeft) const {
    Point pen{topLeft.x, topLeft.y + _ascent};
    for (const Run& run : _runs) {
        if (!run.text.empty())
            painter.drawText(pen, run.text, run.font, run.color);
        if (run.isUnderlined) {
            const double size = run.font.size;
            painter.drawBox({pen.x, pen.y + size * UNDERLINE_DROP, run.width, size * UNDERLINE_THICKNESS},
                            BoxStyle::solid(run.color));
        }
        pen.x += run.width;
    }
}

// The width starts again from 0, but ascent and descent only grow, so a shortened line keeps its
// height.
void TextLine::measure() {
    _width = 0;
    for (Run& run : _runs) {
        const FontMetrics metrics = device().textShaper.metrics(run.font);
        _ascent = std::max(_ascent, metrics.ascent);
        _descent = std::max(_descent, metrics.descent);
        run.width = widthOf(run.text, run.font);
        _width += run.width;
    }
}

} // namespace brelvan
