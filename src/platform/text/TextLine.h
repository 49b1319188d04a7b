#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/device/TextShaper.h"

#include <vector>

namespace brelvan {

class Painter;

/// One measured line: runs of differently styled text on a common baseline. Offsets count bytes from its start.
class TextLine {
public:
    struct Run {
        std::string text;
        Font font;
        Color color;
        bool isUnderlined = false;
        double width = 0;
    };

    /// Takes at least one run, which may be empty and then only lends its height, and measures them.
    explicit TextLine(std::vector<Run> runs);

    double width() const { return _width; }
    double height() const { return _ascent + _descent; }
    std::size_t length() const;

    double xAt(std::size_t offset) const;
    /// The character boundary nearest to `x`.
    std::size_t offsetAt(double x) const;

    /// Ends the line in an ellipsis, giving up as much text as it takes to be no wider than `maxWidth`.
    void endInEllipsis(double maxWidth);

    void paint(Painter& painter, Point topLeft) const;

private:
    void measure();

    std::vector<Run> _runs;
    double _width = 0;
    double _ascent = 0;
    double _descent = 0;
};

} // namespace brelvan
