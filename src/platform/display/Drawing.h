#pragma once

#include "platform/device/Painter.h"
#include "platform/display/DisplayObject.h"

namespace brelvan {

/// A piece of vector art, fitted to a rectangle.
class Drawing : public DisplayObject {
public:
    Drawing(const Rect& rect, std::shared_ptr<const Art> art) : _rect(rect), _art(std::move(art)) {}

    Rect localBounds() const override { return _rect; }

protected:
    void paint(Painter& painter) const override { painter.drawArt(_rect, *_art); }

private:
    Rect _rect;
    std::shared_ptr<const Art> _art;
};

} // namespace brelvan
