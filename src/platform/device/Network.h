#pragma once

#include "platform/core/Signal.h"

#include <string>
#include <string_view>
#include <utility>

namespace brelvan {

struct HttpRequest {
    enum class Method { Get, Post };

    /// Anything but an http or https address fails.
    std::string url;
    Method method = Method::Get;
    /// URL-encoded into the query of a GET or the body of a POST.
    std::vector<std::pair<std::string, std::string>> variables;
};

struct HttpReply {
    bool isOk = false;
    std::string body;
    /// Why it failed. It never quotes the address, which may hold a token.
    std::string error;
};

/// A request under way. Freeing it abandons the request, and its own callback may do that.
class HttpCall {
public:
    virtual ~HttpCall() = default;
};

/// A connection that carries UTF-8 messages, each ended by a zero byte. Signals never fire from inside a call.
class TextSocket {
public:
    virtual ~TextSocket() = default;

    /// Ends in `connectSignal` or `errorSignal` within 10 s. An open connection is silently replaced.
    virtual void connect(const std::string& host, int port) = 0;
    /// Signals nothing.
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    /// Writes the message and a zero byte after it; dropped while not connected.
    virtual void send(std::string_view message) = 0;

    Signal<> connectSignal;
    /// The peer closed the connection, or it died.
    Signal<> closeSignal;
    /// One message, without its zero byte.
    Signal<std::string> dataSignal;
    /// A description of the failure.
    Signal<std::string> errorSignal;
};

/// A connection that only writes raw bytes, and fails silently.
class TcpClient {
public:
    virtual ~TcpClient() = default;

    virtual void connect(const std::string& host, int port) = 0;
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    virtual void write(std::string_view bytes) = 0;
};

class Network {
public:
    virtual ~Network() = default;

    /// Calls `done` once, and never from inside this call, unless the result is freed first.
    [[nodiscard]] virtual std::unique_ptr<HttpCall> load(const HttpRequest& request,
                                                         std::function<void(const HttpReply&)> done) = 0;
    /// The socket may be freed from one of its own signals.
    virtual std::unique_ptr<TextSocket> createTextSocket() = 0;
    virtual std::unique_ptr<TcpClient> createTcpClient() = 0;
};

} // namespace brelvan
