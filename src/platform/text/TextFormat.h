#pragma once

#include "platform/core/Color.h"
#include "platform/device/TextShaper.h"

namespace brelvan {

/// How a field's text looks where no markup says otherwise, and how it lies in the field's box.
struct TextFormat {
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    /// What becomes of text that is too big for the box. It never spills.
    enum class Fit {
        /// Cut at the edge; the rest is reached by scrolling.
        Scroll,
        Ellipsis,
        /// Smaller, down to `minSize`, and then an ellipsis.
        Shrink
    };

    Font font;
    Color color = Color::fromRgb(0x000000);
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Fit fit = Fit::Scroll;
    double minSize = 13;
    /// Extra room between lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace brelvan
