#pragma once

#include "platform/device/Network.h"

namespace brelvan {

/// An HTTP request as the server sees it. It stays valid after the program has abandoned it; answers are then lost.
class FakeRequest : public HttpRequest {
public:
    FakeRequest(const HttpRequest& request, std::function<void(const HttpReply&)> done)
        : HttpRequest(request), _done(std::move(done)) {}

    /// Neither answered nor abandoned.
    bool isPending() const { return _done != nullptr; }
    /// The value of one of `variables`, or the empty text.
    std::string variable(std::string_view name) const;

    void respond(std::string body);
    void fail(std::string error = "Connection refused");
    void abandon() { _done = nullptr; }

private:
    void finish(const HttpReply& reply);

    std::function<void(const HttpReply&)> _done;
};

/// The server's end of a text socket or TCP client. It stays valid after the program has freed its own end.
class FakeConnection {
public:
    enum class State { Closed, Connecting, Connected, Freed };

    /// Lets the connect under way succeed, or fail. These four throw `std::logic_error` in the wrong state.
    void accept();
    void refuse(const std::string& error = "Connection refused");
    /// One message for the program, without its zero byte.
    void deliver(const std::string& message);
    /// Closes the connection from this side.
    void drop();

    /// Gives `sent` and empties it.
    std::vector<std::string> takeSent() { return std::exchange(sent, {}); }

    State state = State::Closed;
    std::string host;
    int port = 0;
    int connectCount = 0;
    /// What the program handed to each `send` or `write` while connected.
    std::vector<std::string> sent;

private:
    friend class FakeNetwork;

    void change(State from, State to);

    /// Null for a TCP client.
    TextSocket* _socket = nullptr;
};

/// A network in which the test is every server. Nothing happens by itself, and an answer reaches the program at once.
class FakeNetwork : public Network {
public:
    std::unique_ptr<HttpCall> load(const HttpRequest& request, std::function<void(const HttpReply&)> done) override;
    std::unique_ptr<TextSocket> createTextSocket() override;
    std::unique_ptr<TcpClient> createTcpClient() override;

    /// The pending requests whose address contains the text, oldest first.
    std::vector<FakeRequest*> pending(std::string_view urlPart = {}) const;
    /// The oldest of those. Throws `std::logic_error` when there is none.
    FakeRequest& request(std::string_view urlPart = {}) const;

    /// The newest text socket, and the newest TCP client. They throw `std::logic_error` when there is none.
    FakeConnection& socket() const;
    FakeConnection& tcpClient() const;

    /// All that were ever made, oldest first.
    std::vector<std::shared_ptr<FakeRequest>> requests;
    std::vector<std::shared_ptr<FakeConnection>> sockets;
    std::vector<std::shared_ptr<FakeConnection>> tcpClients;
};

} // namespace brelvan
