#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/core/Timer.h"
#include "platform/device/Network.h"

#include <QPointer>
#include <QTcpSocket>

namespace brelvan {

/// A TCP connection that gives up on a silent host and notices a dead peer. Its signals never fire from inside a call,
/// and any of them may free it.
class QtConnection : public TcpClient {
public:
    static constexpr Milliseconds CONNECT_TIMEOUT = 9000;

    /// `owner` keeps the sockets, which have to outlive the event that drops them.
    explicit QtConnection(QObject& owner);
    ~QtConnection() override;

    void connect(const std::string& host, int port) override;
    void close() override;
    bool isConnected() const override { return _isConnected; }
    void write(std::string_view bytes) override;

    Signal<> connectSignal;
    /// The connect did not succeed, and why.
    Signal<std::string> failSignal;
    /// The peer closed the open connection, or it died.
    Signal<> closeSignal;
    Signal<std::string_view> bytesSignal;

private:
    void dial();
    void opened();
    void read();
    void end(const std::string& reason);

    QObject& _owner;
    QPointer<QTcpSocket> _socket;
    std::string _host;
    int _port = 0;
    bool _isConnected = false;
    /// Qt may report on a connect from inside the call, so that is made after the current event.
    Timer _dialTimer{0, Timer::ONCE};
    Timer _timeout{CONNECT_TIMEOUT, Timer::ONCE};
    Subscriptions _subscriptions;
};

} // namespace brelvan
