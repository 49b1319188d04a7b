/*
 * Draws a box from back to front: shadow, fill, then stroke. The shadow must come first, because
 * it ends by erasing what lies inside the box. All three take their outlines from `rounded`.
 */
#include "platform/qt/StyledBox.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace brelvan {

namespace {

QColor toQt(Color color) {
    return QColor::fromRgba(color.argb);
}

// The radius grows or shrinks with the rectangle, which keeps nested corners parallel, and is held
// to half the shorter side.
QPainterPath rounded(const QRectF& rect, double radius, double grownBy = 0) {
    const QRectF grown = rect.adjusted(-grownBy, -grownBy, grownBy, grownBy);
    const double largest = std::max(0.0, std::min(grown.width(), grown.height()) / 2);
    const double fitting = std::clamp(radius + grownBy, 0.0, largest);
    QPainterPath path;
    path.addRoundedRect(grown, fitting, fitting);
    return path;
}

/// Rings, each reaching less far and adding a little darkness, make a shadow that fades smoothly.
void drawShadow(QPainter& painter, const QRectF& box, const BoxStyle& style) {
    constexpr double MAX_RINGS = 14;
    const QRectF shadowBox = box.translated(0, style.shadowOffset);
    const int rings = static_cast<int>(std::clamp(style.shadowSize * 1.5, 1.0, MAX_RINGS));
    const double opacity = std::min(toQt(style.shadow).alphaF(), 0.99F);
    const auto opacityAt = [&](int ring) { return opacity * std::pow(static_cast<double>(ring) / rings, 2); };

    for (int ring = 1; ring <= rings; ++ring) {
        QColor color = toQt(style.shadow);
        // Layers multiply their transparencies, so each ring gets just the alpha that lifts the
        // total to `opacityAt(ring)`. With opacity 0.8 and two rings the totals are 0.2 and 0.8,
        // and the second ring is drawn at 1 - 0.2 / 0.8 = 0.75.
        color.setAlphaF(static_cast<float>(1 - (1 - opacityAt(ring)) / (1 - opacityAt(ring - 1))));
        const QPainterPath outline = rounded(shadowBox, style.radius, style.shadowSize * (rings - ring + 0.5) / rings);
        painter.fillPath(outline, color);
    }
    // It lies around the box, and does not show through a translucent one.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Stops half a unit inside the edge, so that some shadow stays beneath the fill's smoothed
    // border.
    painter.fillPath(rounded(box, style.radius, -0.5), Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

void drawStyledBox(QPainter& painter, const QRectF& box, const BoxStyle& style) {
    if (style.shadow.isVisible())
        drawShadow(painter, box, style);

    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setStops({{0, toQt(style.top)}, {1, toQt(style.bottom)}});
    painter.fillPath(rounded(box, style.radius), style.top == style.bottom ? QBrush(toQt(style.top)) : QBrush(fill));

    if (style.stroke.isVisible()) {
        QPainterPath outline = rounded(box, style.radius);
        // Under the path's default odd-even rule the inner outline cuts a hole, leaving a stroke
        // that lies wholly inside the box.
        outline.addPath(rounded(box, style.radius, -style.strokeWidth));
        painter.fillPath(outline, toQt(style.stroke));
    }
}

} // namespace brelvan
