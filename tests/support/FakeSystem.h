#pragma once

#include "platform/core/Numbers.h"
#include "platform/device/System.h"

#include <vector>

namespace brelvan {

/// Keeps a record of what the operating system was asked to do.
class FakeSystem : public System {
public:
    void trace(std::string_view line) override { traces.emplace_back(line); }
    void openPage(const std::string& url) override { openedPages.push_back(url); }
    void vibrate(Milliseconds duration) override { vibrations.push_back(duration); }
    void keepAwake() override { isKeptAwake = true; }
    void exit() override { hasExited = true; }

    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }

    /// "$4.99" for "en_US", and "4.99 de_DE" for any other locale.
    std::string formatCurrency(double amount, const std::string& locale) override {
        return locale == "en_US" ? "$" + numberText(amount) : numberText(amount) + " " + locale;
    }

    std::vector<std::string> traces;
    std::vector<std::string> openedPages;
    std::vector<Milliseconds> vibrations;
    bool isKeptAwake = false;
    bool hasExited = false;
    std::string clipboard;
};

} // namespace brelvan
