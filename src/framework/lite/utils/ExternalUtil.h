#pragma once

#include "framework/lite/utils/Value.h"
#include "platform/device/HostBridge.h"

namespace brelvan {

/// Reaches the scripts of a page that hosts the application. A device has no such page: there every operation fails,
/// which is logged and never reaches the caller.
class ExternalUtil {
public:
    using Arguments = HostBridge::Arguments;
    using Callback = std::function<void(const Arguments&)>;

    static inline bool isLoggingEnabled = true;

    /// The host function's answer; null on any failure, and for more than four arguments.
    static Value call(const std::string& functionName, const auto&... arguments) {
        return callWith(functionName, {Value(arguments).toString()...});
    }

    static void addCallback(const std::string& functionName, Callback callback);
    /// Runs the script in the host page. Without one nothing happens: the address never goes to a browser.
    static void navigateToJS(const std::string& script);
    /// Ends the application: a device has no page to load again.
    static void reload(bool forceGet = true);

private:
    static Value callWith(const std::string& functionName, const Arguments& arguments);
};

} // namespace brelvan
