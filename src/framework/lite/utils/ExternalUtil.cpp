#include "framework/lite/utils/ExternalUtil.h"

#include "framework/lite/utils/log/Logger.h"
#include "platform/device/Device.h"
#include "platform/device/System.h"

namespace brelvan {

namespace {

constexpr const char* LOG_PREFIX = "@@ ";
constexpr const char* SCRIPT_SCHEME = "javascript:";
constexpr std::size_t MAX_ARGUMENTS = 4;

void log(int level, const std::string& text) {
    if (ExternalUtil::isLoggingEnabled)
        Logger::log(level, LOG_PREFIX + text);
}

/// Logs the operation as `name("subject", details)` and runs it; a failure is logged and goes no further.
void attempt(const std::string& name, const std::string& subject, const std::string& details,
             const std::function<void(HostBridge&)>& operation) {
    const std::string description = name + "(\"" + subject + "\", " + details + ")";
    log(Logger::FLOW, "{HostBridge} " + description);
    try {
        operation(device().hostBridge);
    } catch (const HostBridgeError& error) {
        const std::string what = error.isSecurity ? " Security error! " : "." + description + " error! ";
        log(Logger::ERR, "ERROR! HostBridge" + what + error.what());
    }
}

} // namespace

Value ExternalUtil::callWith(const std::string& functionName, const Arguments& arguments) {
    Value result = nullptr;
    if (functionName.empty())
        return result;
    attempt("call", functionName, textForm(arguments), [&](HostBridge& bridge) {
        if (arguments.size() <= MAX_ARGUMENTS)
            result = bridge.call(functionName, arguments);
    });
    return result;
}

void ExternalUtil::addCallback(const std::string& functionName, Callback callback) {
    if (functionName.empty() || !callback)
        return;
    attempt("addCallback", functionName, "function",
            [&](HostBridge& bridge) { bridge.addCallback(functionName, std::move(callback)); });
}

void ExternalUtil::navigateToJS(const std::string& script) {
    if (script.empty())
        return;
    attempt("navigate", SCRIPT_SCHEME + script, "_self", [&](HostBridge& bridge) {
        bridge.navigate(script.starts_with(SCRIPT_SCHEME) ? script : SCRIPT_SCHEME + script);
    });
}

void ExternalUtil::reload(bool /*forceGet*/) {
    device().system.exit();
}

} // namespace brelvan
