/*
 * Does the arithmetic of points, rectangles and affine transforms. Rectangles are stored as a
 * corner and a size but are combined by their edges, which `between` turns back into a size.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace brelvan {

namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

double Point::length() const {
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const {
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to just one.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::intersects(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

Rect Rect::intersected(const Rect& other) const {
    // For rectangles that lie apart, the edges below would cross and give a negative size.
    if (!intersects(other))
        return {};
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Rect Rect::united(const Rect& other) const {
    if (other.width == 0 && other.height == 0)
        return *this;
    if (width == 0 && height == 0)
        return other;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
    // A span from 1.2 to 3.5 becomes 1 to 4. Rounding the width instead of the right edge could
    // cut off the end.
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Matrix Matrix::placement(Point position, double scaleX, double scaleY, double degrees) {
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double radians = degrees / 180 * std::numbers::pi;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    // At 90 degrees and scale 1, the point (1, 0) lands on (0, 1), which is clockwise where y
    // points down.
    return {scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine, position.x, position.y};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner offset is itself scaled and turned by this matrix, so it needs the full mapping.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // NaN times zero is still NaN, so every coefficient is spoiled, even those that are zero.
    const double factor = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A negative side vector pulls the corner back. After a quarter turn at the origin, a 10 by 4
    // rectangle has sides (0, 10) and (-4, 0), giving x -4, width 4 and height 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace brelvan
