#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brelvan {

struct HostBridgeError : std::runtime_error {
    explicit HostBridgeError(const std::string& description, bool isSecurityError = false)
        : std::runtime_error(description), isSecurity(isSecurityError) {}

    bool isSecurity;
};

/// The scripts of a web page that hosts the application. Values cross as text. Where there is no such page, as on
/// every device, each operation throws HostBridgeError.
class HostBridge {
public:
    using Arguments = std::vector<std::string>;

    virtual ~HostBridge() = default;

    virtual std::string call(const std::string& functionName, const Arguments& arguments) = 0;
    virtual void addCallback(const std::string& functionName, std::function<void(const Arguments&)> callback) = 0;
    /// Sends the host page itself to the address.
    virtual void navigate(const std::string& address) = 0;
};

} // namespace brelvan
