#pragma once

#include "platform/text/TextLayout.h"

namespace brelvan {

/// A layout as seen through a box: which lines show, and where, once they are aligned and scrolled. It is a passing
/// view of the layout. Offsets count bytes of the plain text, and places are given as the box is.
class TextViewport {
public:
    static constexpr double CARET_WIDTH = 1.5;

    struct Scroll {
        /// The first visible line, from 0.
        std::size_t line = 0;
        double x = 0;

        bool operator==(const Scroll&) const = default;
    };

    /// Scrolls no further than the text reaches.
    TextViewport(const TextLayout& layout, const TextFormat& format, const Rect& box, Scroll scroll);

    Scroll scroll() const { return _scroll; }
    Scroll maxScroll() const;
    /// The nearest scroll position that shows a caret at the offset.
    Scroll scrollShowing(std::size_t offset) const;

    Rect caretAt(std::size_t offset) const;
    std::size_t offsetAt(Point point) const;
    /// A box on each visible line that holds some of the text between the offsets.
    std::vector<Rect> boxesAround(std::size_t begin, std::size_t end) const;

    bool isTooWide() const { return _layout.width() > _box.width; }
    bool isTooHigh() const { return visibleHeight() > _box.height; }
    void paint(Painter& painter) const;

private:
    double visibleHeight() const;
    Point originOf(const TextLayout::Line& line) const;

    const TextLayout& _layout;
    const TextFormat& _format;
    Rect _box;
    Scroll _scroll;
    std::size_t _endLine;
    /// Where the layout's first line would lie.
    double _top;
};

} // namespace brelvan
