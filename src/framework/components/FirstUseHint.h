#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// A hint that is seen once after installation. Binding shows it if its setting says that it is due, and saves at once
/// that it no longer is, whether or not the player reads it.
class FirstUseHint : public SimpleComponent {
public:
    /// Without a setting the hint never shows.
    struct Setting {
        bool* isDue = nullptr;
        void (*save)() = nullptr;
    };

    /// Read at binding.
    Setting setting;
    bool isHideOnClick = true;

protected:
    void assignView() override;
};

} // namespace brelvan
