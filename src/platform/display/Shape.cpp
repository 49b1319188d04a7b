/*
 * Draws the box at its stretched size under a transform with the scale taken out, so the painter
 * never scales the style. paintBounds follows the same steps.
 */
#include "platform/display/Shape.h"

namespace brelvan {

void Shape::setRect(const Rect& rect) {
    if (rect != _rect) {
        _rect = rect;
        invalidate();
    }
}

void Shape::setStyle(const BoxStyle& style) {
    if (style != _style) {
        _style = style;
        invalidate();
    }
}

void Shape::paint(Painter& painter) const {
    if (scaleX() == 1 && scaleY() == 1) {
        painter.drawBox(_rect, _style);
        return;
    }
    // Stretch the rectangle instead of its picture.
    const Matrix stretch{.a = scaleX(), .d = scaleY()};
    painter.setTransform(globalTransform() * stretch.inverted());
    painter.drawBox(stretch.map(_rect), _style);
}

Rect Shape::paintBounds() const {
    if (!_style.top.isVisible() && !_style.bottom.isVisible() && !_style.stroke.isVisible() &&
        !_style.shadow.isVisible())
        return {};
    const Matrix stretch{.a = scaleX(), .d = scaleY()};
    // With a rectangle from 0 to 10, a scale of 2 and a reach of 6, this gives -6 to 26, or -3 to
    // 13 in local units.
    return stretch.inverted().map(stretch.map(_rect).grown(_style.shadowReach()));
}

} // namespace brelvan
