#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/device/Painter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace brelvan {

class Shape;

/// A single line to type in: a text field on a box that lights up while it has the focus. Keys bubble up to it.
class TextInput : public Sprite {
public:
    struct Look {
        double width = 0;
        double height = 0;
        BoxStyle box;
        Color focusStroke;
        TextFormat format;
    };

    explicit TextInput(const Look& look);

    std::string text() const;
    void setText(std::string_view text);
    /// For the format, restriction, masking and edit notifications.
    TextField& textField() { return *_field; }

    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void setSize(double width, double height);
    void pressHandler(const PointerEvent& event);
    void focusChangeHandler(bool isFocused);

    Look _look;
    std::shared_ptr<Shape> _box;
    std::shared_ptr<TextField> _field;
    Subscriptions _subscriptions;
};

} // namespace brelvan
