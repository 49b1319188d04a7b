#pragma once

#include "platform/device/Painter.h"
#include "platform/display/DisplayObject.h"

namespace brelvan {

/// Part of a ring round its origin. It is drawn from its shape at every painting and keeps no picture, so pieces of a
/// ring that change at every step cost only the few pixels they cover.
class Arc : public DisplayObject {
public:
    explicit Arc(const ArcStyle& style = {}) : _style(style) {}

    const ArcStyle& style() const { return _style; }
    void setStyle(const ArcStyle& style);

    /// The box of the outline itself, round ends included.
    Rect localBounds() const override;

protected:
    void paint(Painter& painter) const override { painter.drawArc(_style); }

private:
    ArcStyle _style;
};

} // namespace brelvan
