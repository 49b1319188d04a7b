#pragma once

#include "platform/device/HostBridge.h"

namespace brelvan {

/// The bridge of a device: there is no page around the application, so everything fails.
class AbsentHostBridge : public HostBridge {
public:
    std::string call(const std::string&, const Arguments&) override { fail(); }
    void addCallback(const std::string&, std::function<void(const Arguments&)>) override { fail(); }
    void navigate(const std::string&) override { fail(); }

private:
    [[noreturn]] static void fail() { throw HostBridgeError("There is no host page"); }
};

} // namespace brelvan
