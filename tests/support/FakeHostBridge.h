#pragma once

#include "platform/device/HostBridge.h"

#include <map>
#include <optional>

namespace brelvan {

/// Fails as a device's bridge does, until a test clears `failure` and so puts a page around the application.
class FakeHostBridge : public HostBridge {
public:
    std::string call(const std::string& functionName, const Arguments& arguments) override {
        failIfAsked();
        calls.emplace_back(functionName, arguments);
        return result;
    }

    void addCallback(const std::string& functionName, std::function<void(const Arguments&)> callback) override {
        failIfAsked();
        callbacks[functionName] = std::move(callback);
    }

    void navigate(const std::string& address) override {
        failIfAsked();
        addresses.push_back(address);
    }

    std::optional<HostBridgeError> failure = HostBridgeError("There is no host page");
    /// What every call gives.
    std::string result;
    std::vector<std::pair<std::string, Arguments>> calls;
    std::map<std::string, std::function<void(const Arguments&)>> callbacks;
    std::vector<std::string> addresses;

private:
    void failIfAsked() const {
        if (failure)
            throw *failure; // NOLINT(misc-throw-by-value-catch-by-reference): the same failure serves every call.
    }
};

} // namespace brelvan
