#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/device/TextShaper.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace brelvan {

class Picture;

/// The look of a rounded rectangle.
struct BoxStyle {
    /// The fill runs from `top` to `bottom`.
    Color top;
    Color bottom;
    /// Drawn just inside the edge.
    Color stroke;
    double strokeWidth = 1;
    double radius = 0;
    /// A soft shadow or glow that reaches `shadowSize` beyond the edge, moved down by `shadowOffset`.
    Color shadow;
    double shadowSize = 0;
    double shadowOffset = 0;

    static BoxStyle solid(Color fill, double radius = 0) { return {.top = fill, .bottom = fill, .radius = radius}; }

    /// How far beyond its edge the box may draw.
    double shadowReach() const { return shadow.isVisible() ? shadowSize + std::abs(shadowOffset) : 0; }

    bool operator==(const BoxStyle&) const = default;
};

/// An outline along part of a circle round the origin, with round ends. Angles are in degrees, clockwise from
/// twelve o'clock.
struct ArcStyle {
    double radius = 0;
    double startAngle = 0;
    double sweep = 0;
    Color color;
    double width = 1;

    /// The box of the outline itself, round ends included.
    Rect bounds() const;

    bool operator==(const ArcStyle&) const = default;
};

/// A vector drawing.
struct Art {
    /// Equal for equal drawings, so that a painter keeps one picture of them.
    std::uint64_t id = 0;
    std::string svg;
};

/// Draws into the screen. Everything but a region is given in the coordinates of the current transform.
class Painter {
public:
    virtual ~Painter() = default;

    /// Limits the drawing that follows to a rectangle of whole pixels.
    virtual void beginRegion(const Rect& region) = 0;
    virtual void endRegion() = 0;

    virtual void setTransform(const Matrix& toScreen) = 0;
    virtual void setAlpha(double alpha) = 0;

    /// Until the matching `endMask`, drawing shows only inside the rounded rectangle. Masks nest.
    virtual void beginMask(const Rect& rect, double radius) = 0;
    virtual void endMask() = 0;

    virtual void drawBox(const Rect& rect, const BoxStyle& style) = 0;
    virtual void drawArt(const Rect& rect, const Art& art) = 0;
    /// Drawn from its shape every time, and kept as no picture: for what changes at every step.
    virtual void drawArc(const ArcStyle& arc) = 0;
    virtual void drawPicture(const Rect& rect, const Picture& picture) = 0;
    /// One line of text, starting at `baseline`.
    virtual void drawText(Point baseline, std::string_view text, const Font& font, Color color) = 0;
};

} // namespace brelvan
