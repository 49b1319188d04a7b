#pragma once

#include "platform/device/Painter.h"
#include "platform/display/DisplayObject.h"

namespace brelvan {

/// Part of a ring round its origin. A ring laid in pieces changes only at its end from one step to the next, so a step
/// costs the few pixels that the end covers.
class Arc : public DisplayObject {
public:
    explicit Arc(const ArcStyle& style = {}) : _style(style) {}

    const ArcStyle& style() const { return _style; }
    void setStyle(const ArcStyle& style);

    Rect localBounds() const override { return _style.bounds(); }

protected:
    void paint(Painter& painter) const override { painter.drawArc(_style); }

private:
    ArcStyle _style;
};

} // namespace brelvan
