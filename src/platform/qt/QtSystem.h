#pragma once

#include "platform/device/System.h"

namespace brelvan {

/// A desktop's services: traces go to standard error, and there is nothing to vibrate or to keep awake.
class QtSystem : public System {
public:
    void trace(std::string_view line) override;
    void openPage(const std::string& url) override;
    void vibrate(Milliseconds) override {}
    void keepAwake() override {}
    void exit() override;

    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;

    std::string formatCurrency(double amount, const std::string& locale) override;
};

} // namespace brelvan
