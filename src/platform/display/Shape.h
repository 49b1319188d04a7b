#pragma once

#include "platform/device/Painter.h"
#include "platform/display/DisplayObject.h"

namespace brelvan {

/// A rounded rectangle or a circle. It keeps its corners, outline and shadow however it is stretched. Without any
/// colour it is an invisible area that still has a size and takes taps for its parent.
class Shape : public DisplayObject {
public:
    explicit Shape(const Rect& rect = {}, const BoxStyle& style = {}) : _rect(rect), _style(style) {}

    void setRect(const Rect& rect);
    const BoxStyle& style() const { return _style; }
    void setStyle(const BoxStyle& style);

    Rect localBounds() const override { return _rect; }

protected:
    void paint(Painter& painter) const override;
    Rect paintBounds() const override;
    double cornerRadius() const override { return _style.radius; }

private:
    Rect _rect;
    BoxStyle _style;
};

} // namespace brelvan
