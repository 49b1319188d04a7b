#pragma once

#include "platform/text/DragFollower.h"

namespace brelvan {

class TextField;

/// Lets the player scroll a field of several lines: by the wheel, and by dragging where a drag does not select.
class TextScroller {
public:
    explicit TextScroller(TextField& field);

private:
    void dragHandler(Point position);

    TextField& _field;
    DragFollower _drag;
    /// Where the finger would be had it moved by whole lines only.
    double _dragY = 0;
    Subscriptions _subscriptions;
};

} // namespace brelvan
