#pragma once

#include "platform/qt/QtConnection.h"

namespace brelvan {

/// Cuts a connection's bytes into messages. One that grows too long is an error, after which the connection is closed
/// as if by the peer.
class QtTextSocket : public TextSocket {
public:
    static constexpr std::size_t MAX_MESSAGE_SIZE = 4 << 20;

    explicit QtTextSocket(QObject& owner);

    void connect(const std::string& host, int port) override;
    void close() override;
    bool isConnected() const override { return _connection.isConnected(); }
    void send(std::string_view message) override;

private:
    void receive(std::string_view bytes);
    void refuseLongMessage();

    QtConnection _connection;
    /// The message so far. Every connection has its own, which so also tells whether a listener has ended that one.
    std::shared_ptr<std::string> _unfinished;
    Subscriptions _subscriptions;
};

} // namespace brelvan
