#pragma once

#include "framework/lite/net/security/DataCodec.h"
#include "platform/core/Subscriptions.h"
#include "platform/core/Timer.h"

#include <memory>
#include <string>
#include <string_view>

namespace brelvan {

class TextSocket;

/// Keeps one connection to a server, and carries scrambled texts over it in both directions. While `isReconnect` is
/// on, every close and every failed attempt is followed by a new attempt. Listeners may call back into it.
class SocketRequester {
public:
    static constexpr Milliseconds reconnectInterval = 2000;
    /// How much of each end of a long received text reaches the log.
    static constexpr std::size_t LOG_DISPLAY_LENGTH = 500;

    SocketRequester();
    SocketRequester(const SocketRequester&) = delete;
    SocketRequester& operator=(const SocketRequester&) = delete;
    virtual ~SocketRequester();

    /// Makes the socket without connecting. Ignored while there is one, and without a host or a port.
    virtual void initialize(const std::string& serverURL, int port);
    /// Switches reconnecting off, closes and drops the socket. `initialize` may follow; listeners stay.
    virtual void destroy();

    void connect();
    /// Schedules a reconnect while `isReconnect` is on.
    void close();
    void stopReconnectTimer();

    /// While offline the message is dropped for good. `logText`, when given, stands for the message in the log.
    void send(std::string_view message, std::string_view logText = {});

    const std::string& serverURL() const { return _serverURL; }
    int port() const { return _port; }
    bool isConnecting() const { return _isConnecting; }
    bool isConnected() const;

    const DataCodec& codec() const { return *_codec; }
    /// Null installs a plain DataCodec.
    void setCodec(std::shared_ptr<const DataCodec> codec);

    std::string toString() const;

    /// Before every attempt.
    Signal<>& startConnectSignal() { return _startConnectSignal; }
    Signal<>& connectSignal() { return _connectSignal; }
    /// An open connection has ended, from either side.
    Signal<>& disconnectSignal() { return _disconnectSignal; }
    /// (unscrambled text)
    Signal<std::string>& receiveDataSignal() { return _receiveDataSignal; }
    /// (description) After a failed attempt `isConnecting` is still true while it fires.
    Signal<std::string>& errorSignal() { return _errorSignal; }

    bool isLoggingEnabled = true;
    /// `send` ends each message with a NUL of its own, before the socket's.
    bool isNullEndedMessage = true;
    /// `send` starts an attempt while offline.
    bool isAutoConnect = true;
    bool isReconnect = false;

private:
    void reconnect();

    void socket_connectHandler();
    void socket_closeHandler();
    void socket_dataHandler(const std::string& data);
    void socket_ioErrorHandler(const std::string& description);

    std::unique_ptr<TextSocket> _socket;
    Timer _reconnectTimer{reconnectInterval, Timer::ONCE};
    std::string _serverURL;
    int _port = 0;
    bool _isConnecting = false;
    /// Counts connects and closes, to tell whether a listener has made one.
    unsigned _connectionChanges = 0;
    std::shared_ptr<const DataCodec> _codec;

    Signal<> _startConnectSignal;
    Signal<> _connectSignal;
    Signal<> _disconnectSignal;
    Signal<std::string> _receiveDataSignal;
    Signal<std::string> _errorSignal;
    Subscriptions _socketSubscriptions;
};

} // namespace brelvan
