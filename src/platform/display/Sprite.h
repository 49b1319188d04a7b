#pragma once

#include "platform/display/DisplayContainer.h"

namespace brelvan {

/// The basic container, which can present itself as a button.
class Sprite : public DisplayContainer {
public:
    bool buttonMode() const { return _isButtonMode; }
    void setButtonMode(bool isButtonMode) { _isButtonMode = isButtonMode; }

    bool showsHandCursor() const override { return _isButtonMode && useHandCursor(); }

private:
    bool _isButtonMode = false;
};

} // namespace brelvan
