#pragma once

#include "platform/device/MessageReader.h"
#include "platform/qt/QtConnection.h"

namespace brelvan {

/// Cuts a connection's bytes into messages. One that grows too long is an error, after which the connection is closed
/// as if by the peer.
class QtTextSocket : public TextSocket {
public:
    explicit QtTextSocket(QObject& owner);

    void connect(const std::string& host, int port) override;
    void close() override;
    bool isConnected() const override { return _connection.isConnected(); }
    void send(std::string_view message) override;

private:
    void receive(std::string_view bytes);
    void refuseLongMessage();

    QtConnection _connection;
    /// Every connection has its own, which so also tells whether a listener has ended that one.
    std::shared_ptr<MessageReader> _reader;
    Subscriptions _subscriptions;
};

} // namespace brelvan
