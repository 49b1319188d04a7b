/*
 * Lays an editable text field over a box and keeps the two in step. Every size change goes through
 * `setSize`, which stores the size and fits both children to it. A press on the input itself hands
 * the focus to the field, and the field's focus changes restyle the box.
 */
#include "platform/controls/TextInput.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brelvan {

namespace {

constexpr double SIDE_PADDING = 12;
constexpr double FOCUS_STROKE_WIDTH = 1.5;

} // namespace

TextInput::TextInput(const Look& look)
    : _look(look), _box(std::make_shared<Shape>(Rect{}, look.box)), _field(std::make_shared<TextField>()) {
    TextFormat format = look.format;
    format.verticalAlign = TextFormat::VerticalAlign::Middle;
    _field->setFormat(format);
    _field->setInput(true);
    _field->setX(SIDE_PADDING);
    addChild(_box);
    addChild(_field);
    setSize(look.width, look.height);

    _subscriptions.add(pressSignal(), this, &TextInput::pressHandler);
    _subscriptions.add(_field->focusChangeSignal(), this, &TextInput::focusChangeHandler);
}

std::string TextInput::text() const {
    return _field->text();
}

void TextInput::setText(std::string_view text) {
    _field->setText(text);
}

void TextInput::setWidth(double width) {
    // `_look` holds unscaled units, so the scale is divided out; the non-finite result of a zero
    // scale is dropped by `setSize`.
    setSize(width / std::abs(scaleX()), _look.height);
}

void TextInput::setHeight(double height) {
    setSize(_look.width, height / std::abs(scaleY()));
}

void TextInput::setSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height))
        return;
    _look.width = width;
    _look.height = height;
    _box->setRect({0, 0, width, height});
    // The padding is taken from both sides: a width of 200 leaves 176 for the field.
    _field->setSize(width - 2 * SIDE_PADDING, height);
}

void TextInput::pressHandler(const PointerEvent& event) {
    const bool isOnPadding = event.target == this;
    if (isOnPadding && stage() && _field->isInput())
        stage()->setFocus(_field);
}

void TextInput::focusChangeHandler(bool isFocused) {
    // Starting from the look's own box each time brings back the original stroke when the focus is
    // lost.
    BoxStyle style = _look.box;
    if (isFocused && _look.focusStroke.isVisible()) {
        style.stroke = _look.focusStroke;
        // A box stroke of 1 thickens to 1.5, while one of 2 stays as it is.
        style.strokeWidth = std::max(style.strokeWidth, FOCUS_STROKE_WIDTH);
    }
    _box->setStyle(style);
}

} // namespace brelvan
