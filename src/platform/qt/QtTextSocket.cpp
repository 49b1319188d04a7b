/*
 * Passes on a connection's signals and cuts its bytes into messages with a reader that is new for
 * each connection. `close` drops the reader before it closes the connection, so the reader's
 * lifetime tells `receive` whether to go on.
 */
#include "platform/qt/QtTextSocket.h"

namespace brelvan {

QtTextSocket::QtTextSocket(QObject& owner) : _connection(owner) {
    _subscriptions.add(_connection.connectSignal, [this] { connectSignal.dispatch(); });
    _subscriptions.add(_connection.failSignal, [this](const std::string& reason) { errorSignal.dispatch(reason); });
    _subscriptions.add(_connection.closeSignal, [this] { closeSignal.dispatch(); });
    _subscriptions.add(_connection.bytesSignal, this, &QtTextSocket::receive);
}

void QtTextSocket::connect(const std::string& host, int port) {
    _reader = std::make_shared<MessageReader>();
    _connection.connect(host, port);
}

void QtTextSocket::close() {
    _reader.reset();
    _connection.close();
}

void QtTextSocket::send(std::string_view message) {
    _connection.write(std::string(message) + '\0');
}

void QtTextSocket::receive(std::string_view bytes) {
    // A listener may close or reconnect while a message is dispatched. That destroys this reader,
    // and the remaining bytes of the ended connection are dropped.
    const std::weak_ptr<MessageReader> sameConnection = _reader;
    while (!bytes.empty() && !sameConnection.expired()) {
        if (const auto message = _reader->next(bytes))
            dataSignal.dispatch(*message);
        else if (_reader->isOverflowed())
            refuseLongMessage();
    }
}

void QtTextSocket::refuseLongMessage() {
    _connection.close();
    // Replacing the reader ends the loop in `receive`. If the error's listener closes or
    // reconnects, this one expires too, and no close is reported.
    _reader = std::make_shared<MessageReader>();
    const std::weak_ptr<MessageReader> sameConnection = _reader;
    errorSignal.dispatch("A message is too long");
    if (!sameConnection.expired())
        closeSignal.dispatch();
}

} // namespace brelvan
