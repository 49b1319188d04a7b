/*
 * Finds the box round an arc by taking in its two ends and each axis crossing between them, then
 * adding half the line's width.
 */
#include "platform/device/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brelvan {

namespace {

constexpr double QUARTER_TURN = 90;

Point onCircle(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {radius * std::sin(radians), -radius * std::cos(radians)};
}

} // namespace

Rect ArcStyle::bounds() const {
    // A negative sweep runs backwards, so the ends are put in order first.
    const double from = std::min(startAngle, startAngle + sweep);
    const double to = std::max(startAngle, startAngle + sweep);
    Point first = onCircle(radius, from);
    Point last = first;
    const auto include = [&](Point point) {
        first = {std::min(first.x, point.x), std::min(first.y, point.y)};
        last = {std::max(last.x, point.x), std::max(last.y, point.y)};
    };
    // With start 350 and sweep 20, `quarter` starts at 4, and 360 degrees adds the top of the
    // circle, which neither end reaches.
    include(onCircle(radius, to));
    // The outline reaches furthest where it crosses an axis.
    for (auto quarter = static_cast<int>(std::ceil(from / QUARTER_TURN)); quarter * QUARTER_TURN < to; ++quarter)
        include(onCircle(radius, quarter * QUARTER_TURN));
    return Rect{first.x, first.y, last.x - first.x, last.y - first.y}.grown(width / 2);
}

} // namespace brelvan
