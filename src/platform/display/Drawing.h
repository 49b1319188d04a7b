#pragma once

#include "platform/device/Painter.h"
#include "platform/display/DisplayObject.h"

#include <functional>

namespace brelvan {

/// A piece of vector art, fitted to a rectangle.
class Drawing : public DisplayObject {
public:
    /// Asked at every painting, and not before the first.
    using Source = std::function<const Art&()>;

    Drawing(const Rect& rect, Source art) : _rect(rect), _art(std::move(art)) {}

    Rect localBounds() const override { return _rect; }

protected:
    void paint(Painter& painter) const override { painter.drawArt(_rect, _art()); }

private:
    Rect _rect;
    Source _art;
};

} // namespace brelvan
