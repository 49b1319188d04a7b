#pragma once

#include <string_view>

namespace brelvan::sandbox {

/// The way back to one game client. Neither call may re-enter the sandbox or destroy the session before it returns.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void send(std::string_view bytes) = 0;
    /// Hangs up once what was sent has left.
    virtual void close() = 0;
};

} // namespace brelvan::sandbox
