#pragma once

namespace brelvan {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double length() const;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    double area() const { return width * height; }
    /// Also true for a rectangle whose numbers are not numbers.
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    /// The smallest rectangle around both. One with neither width nor height adds nothing.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    /// The smallest rectangle of whole numbers around this one.
    Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Matrix placement(Point position, double scaleX, double scaleY, double degrees);

    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    /// A transform that flattens everything has no inverse; the result then maps every point to no number.
    Matrix inverted() const;
    bool isAxisAligned() const { return b == 0 && c == 0; }

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace brelvan
