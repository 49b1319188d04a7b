/*
 * Runs one TCP socket at a time for its owner. `connect` drops the former socket and starts two
 * timers: one dials after the current event, the other limits the wait. Success stops the limit
 * and turns on the watch for a dead peer; an error, a timeout or a bad port goes through `end`,
 * which closes first and then picks the signal by whether the connection had been open.
 */
#include "platform/qt/QtConnection.h"

#include <QNetworkProxy>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace brelvan {

namespace {

constexpr int KEEP_ALIVE_IDLE_SECONDS = 20;
constexpr int KEEP_ALIVE_INTERVAL_SECONDS = 5;
constexpr int KEEP_ALIVE_PROBES = 5;
// 20 + 5 * 5 = 45 seconds: the idle time before the first probe, then five probes, five seconds
// apart.
constexpr int DEAD_PEER_SECONDS = KEEP_ALIVE_IDLE_SECONDS + KEEP_ALIVE_INTERVAL_SECONDS * KEEP_ALIVE_PROBES;
/// Read at a time, so that a flood waits in the network and not in our memory.
constexpr qint64 READ_BUFFER_SIZE = 256 * 1024;

/// Qt can only switch keep-alive on, and the system's own timing takes two hours.
void watchForDeadPeer(QTcpSocket& socket) {
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const auto set = [&socket](int option, int value) {
        // The descriptor exists once the socket is connected, so this is called from `opened` and
        // not from `dial`.
        setsockopt(static_cast<int>(socket.socketDescriptor()), IPPROTO_TCP, option, &value, sizeof value);
    };
    set(TCP_KEEPIDLE, KEEP_ALIVE_IDLE_SECONDS);
    set(TCP_KEEPINTVL, KEEP_ALIVE_INTERVAL_SECONDS);
    set(TCP_KEEPCNT, KEEP_ALIVE_PROBES);
    // No probes are sent while data waits to be acknowledged.
    set(TCP_USER_TIMEOUT, DEAD_PEER_SECONDS * 1000);
}

} // namespace

QtConnection::QtConnection(QObject& owner) : _owner(owner) {
    _subscriptions.add(_dialTimer.tickSignal(), this, &QtConnection::dial);
    _subscriptions.add(_timeout.tickSignal(), [this] { end("Connection timed out"); });
}

QtConnection::~QtConnection() {
    QtConnection::close();
}

void QtConnection::connect(const std::string& host, int port) {
    close();
    _host = host;
    _port = port;
    _dialTimer.restart();
    _timeout.restart();
}

void QtConnection::close() {
    _dialTimer.stop();
    _timeout.stop();
    _isConnected = false;
    // The member is emptied and the signals are cut first, so that nothing `abort` sets off comes
    // back here. `flush` hands over what it can of the bytes still buffered, which `abort` would
    // discard. Deletion waits for the event loop, as this may run inside one of the socket's own
    // signals.
    if (QTcpSocket* socket = std::exchange(_socket, nullptr)) {
        socket->disconnect();
        socket->flush();
        socket->abort();
        socket->deleteLater();
    }
}

void QtConnection::write(std::string_view bytes) {
    if (_isConnected && _socket)
        _socket->write(bytes.data(), std::ssize(bytes));
}

void QtConnection::dial() {
    // Checked before the cast to 16 bits below, which would turn 65536 into 0.
    if (_port < 1 || _port > std::numeric_limits<quint16>::max()) {
        end("There is no such port");
        return;
    }
    _socket = new QTcpSocket(&_owner);
    _socket->setProxy(QNetworkProxy::NoProxy);
    _socket->setReadBufferSize(READ_BUFFER_SIZE);
    QObject::connect(_socket, &QTcpSocket::connected, [this] { opened(); });
    QObject::connect(_socket, &QTcpSocket::readyRead, [this] { read(); });
    // Qt reports the peer's closing as an error too, so this also covers the end of an open
    // connection.
    QObject::connect(_socket, &QTcpSocket::errorOccurred, [this] { end(_socket->errorString().toStdString()); });
    _socket->connectToHost(QString::fromStdString(_host), static_cast<quint16>(_port));
}

void QtConnection::opened() {
    _timeout.stop();
    _isConnected = true;
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    watchForDeadPeer(*_socket);
    connectSignal.dispatch();
}

void QtConnection::read() {
    const QByteArray bytes = _socket->readAll();
    bytesSignal.dispatch(std::string_view(bytes.constData(), bytes.size()));
}

void QtConnection::end(const std::string& reason) {
    // Kept aside because `close` clears the flag. The dispatch comes last, after which no member
    // is touched: a listener may have freed this object.
    const bool wasConnected = _isConnected;
    close();
    if (wasConnected)
        closeSignal.dispatch();
    else
        failSignal.dispatch(reason);
}

} // namespace brelvan
