/*
 * Maps between byte offsets in a laid-out text and places on the screen, for painting, hit tests,
 * the caret and selection boxes. The constructor limits the requested scroll and works out the
 * range of visible lines once; the other methods read that state and change nothing. To scroll, a
 * new viewport is built, for instance from the result of scrollShowing().
 */
#include "platform/text/TextViewport.h"

#include <algorithm>

namespace brelvan {

namespace {

/// The part of the spare room that goes before the text.
double shareBefore(TextFormat::Align align) {
    using Align = TextFormat::Align;
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

double shareBefore(TextFormat::VerticalAlign align) {
    using Align = TextFormat::VerticalAlign;
    return align == Align::Top ? 0 : align == Align::Middle ? 0.5 : 1;
}

} // namespace

TextViewport::TextViewport(const TextLayout& layout, const TextFormat& format, const Rect& box, Scroll scroll)
    : _layout(layout), _format(format), _box(box) {
    // The order matters: the limited scroll line determines _endLine, and visibleHeight() needs
    // both. The layout and format are kept by reference and must outlive the viewport.
    const Scroll limit = maxScroll();
    _scroll = {std::min(scroll.line, limit.line), std::clamp(scroll.x, 0.0, limit.x)};
    _endLine = _scroll.line + layout.linesWithin(_scroll.line, box.height);
    _top = (box.height - visibleHeight()) * shareBefore(format.verticalAlign) - layout.lines()[_scroll.line].top;
}

// Needs a layout of at least one line, as it takes the last index as the count minus one. A layout
// 300 wide in a box of 200 can scroll 100 sideways, a narrower one not at all.
TextViewport::Scroll TextViewport::maxScroll() const {
    return {_layout.firstLineAbove(_layout.lines().size() - 1, _box.height),
            std::max(_layout.width() - _box.width, 0.0)};
}

TextViewport::Scroll TextViewport::scrollShowing(std::size_t offset) const {
    const std::size_t index = _layout.lineAtOffset(offset);
    const TextLayout::Line& line = _layout.lines()[index];
    // Adding the current scroll back gives the caret's place as if unscrolled. At 250 in a box of
    // 200, a scroll of 0 becomes 50, just enough to bring it to the right edge.
    const double x = originOf(line).x - _box.x + _scroll.x + line.text.xAt(offset - line.offset);
    return {std::clamp(_scroll.line, _layout.firstLineAbove(index, _box.height), index),
            std::clamp(_scroll.x, x - _box.width, x)};
}

Rect TextViewport::caretAt(std::size_t offset) const {
    const TextLayout::Line& line = _layout.lines()[_layout.lineAtOffset(offset)];
    const Point origin = originOf(line);
    // Keeps a caret at the end of a full line inside the box.
    const double x = std::min(origin.x + line.text.xAt(offset - line.offset), _box.right() - CARET_WIDTH);
    return {x, origin.y, CARET_WIDTH, line.text.height()};
}

std::size_t TextViewport::offsetAt(Point point) const {
    const TextLayout::Line& line = _layout.lines()[_layout.lineAtY(point.y - _top)];
    return line.offset + line.text.offsetAt(point.x - originOf(line).x);
}

std::vector<Rect> TextViewport::boxesAround(std::size_t begin, std::size_t end) const {
    std::vector<Rect> boxes;
    for (std::size_t index = _scroll.line; index < _endLine; ++index) {
        const TextLayout::Line& line = _layout.lines()[index];
        // Raising both ends to the line's start keeps the unsigned subtraction from wrapping, and
        // xAt() stops at the line's width. A line wholly outside the range thus gets equal sides
        // and no box.
        const double left = line.text.xAt(std::max(begin, line.offset) - line.offset);
        const double right = line.text.xAt(std::max(end, line.offset) - line.offset);
        const Point origin = originOf(line);
        if (left < right)
            boxes.push_back({origin.x + left, origin.y, right - left, line.text.height()});
    }
    return boxes;
}

void TextViewport::paint(Painter& painter) const {
    for (std::size_t index = _scroll.line; index < _endLine; ++index) {
        const TextLayout::Line& line = _layout.lines()[index];
        line.text.paint(painter, originOf(line));
    }
}

double TextViewport::visibleHeight() const {
    return _layout.lines()[_endLine - 1].bottom() - _layout.lines()[_scroll.line].top;
}

Point TextViewport::originOf(const TextLayout::Line& line) const {
    // A line wider than the box has no spare room, so it starts at the left edge whatever its
    // alignment, and scrolling reaches the rest.
    const double spareWidth = std::max(_box.width - line.text.width(), 0.0);
    return {_box.x + spareWidth * shareBefore(_format.align) - _scroll.x, _top + line.top};
}

} // namespace brelvan
