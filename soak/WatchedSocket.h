#pragma once

#include "platform/qt/QtTextSocket.h"

namespace brelvan::soak {

/// What the client has put into its game connection and taken out of it.
struct Traffic {
    bool isDialing = false;
    bool isConnected = false;
    std::size_t bytesSent = 0;
    std::size_t messagesReceived = 0;
};

/// The client's real socket, keeping count, so that the other end can tell when nothing is left on the way.
class WatchedSocket : public QtTextSocket {
public:
    WatchedSocket(QObject& owner, Traffic& traffic) : QtTextSocket(owner), _traffic(traffic) {
        _watch.add(connectSignal, [this] { _traffic = {.isConnected = true}; });
        _watch.add(errorSignal, [this] { _traffic = {}; });
        _watch.add(closeSignal, [this] { _traffic = {}; });
        _watch.add(dataSignal, [this] { ++_traffic.messagesReceived; });
    }

    ~WatchedSocket() override { _traffic = {}; }

    void connect(const std::string& host, int port) override {
        _traffic = {.isDialing = true};
        QtTextSocket::connect(host, port);
    }

    void close() override {
        _traffic = {};
        QtTextSocket::close();
    }

    void send(std::string_view message) override {
        if (isConnected())
            _traffic.bytesSent += message.size() + 1;
        QtTextSocket::send(message);
    }

private:
    Traffic& _traffic;
    Subscriptions _watch;
};

} // namespace brelvan::soak
