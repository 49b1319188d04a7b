/*
 * Turns wheel and drag events on a text field into changes of its scroll line.
 */
#include "platform/text/TextScroller.h"

#include "platform/core/Numbers.h"
#include "platform/text/TextField.h"

namespace brelvan {

TextScroller::TextScroller(TextField& field) : _field(field), _drag(field) {
    _subscriptions.add(field.wheelSignal(),
                       [this](const WheelEvent& event) { _field.setScrollV(_field.scrollV() - event.delta); });
    _subscriptions.add(_drag.startSignal(), [this](Point position) { _dragY = position.y; });
    _subscriptions.add(_drag.moveSignal(), this, &TextScroller::dragHandler);
}

void TextScroller::dragHandler(Point position) {
    if (_field.isInput())
        return;
    const double lineHeight = _field.textHeight() / _field.lineCount();
    const int lines = toInt((_dragY - position.y) / lineHeight);
    _dragY -= lines * lineHeight;
    _field.setScrollV(_field.scrollV() + lines);
}

} // namespace brelvan
