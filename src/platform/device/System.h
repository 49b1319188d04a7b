#pragma once

#include "platform/device/Clock.h"

#include <string>
#include <string_view>

namespace brelvan {

/// The small services of the operating system.
class System {
public:
    virtual ~System() = default;

    /// One line of developer output.
    virtual void trace(std::string_view line) = 0;
    /// Opens an http or https address in the browser, and ignores any other.
    virtual void openPage(const std::string& url) = 0;
    virtual void vibrate(Milliseconds duration) = 0;
    virtual void keepAwake() = 0;
    /// Ends the program once the current event is over.
    virtual void exit() = 0;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    /// An amount of money as the named locale ("en_US") writes it.
    virtual std::string formatCurrency(double amount, const std::string& locale) = 0;
};

} // namespace brelvan
