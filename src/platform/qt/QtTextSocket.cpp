#include "platform/qt/QtTextSocket.h"

#include "platform/core/Utf8.h"

namespace brelvan {

QtTextSocket::QtTextSocket(QObject& owner) : _connection(owner) {
    _subscriptions.add(_connection.connectSignal, [this] { connectSignal.dispatch(); });
    _subscriptions.add(_connection.failSignal, [this](const std::string& reason) { errorSignal.dispatch(reason); });
    _subscriptions.add(_connection.closeSignal, [this] { closeSignal.dispatch(); });
    _subscriptions.add(_connection.bytesSignal, this, &QtTextSocket::receive);
}

void QtTextSocket::connect(const std::string& host, int port) {
    _unfinished = std::make_shared<std::string>();
    _connection.connect(host, port);
}

void QtTextSocket::close() {
    _unfinished.reset();
    _connection.close();
}

void QtTextSocket::send(std::string_view message) {
    _connection.write(std::string(message) + '\0');
}

void QtTextSocket::receive(std::string_view bytes) {
    const std::weak_ptr<std::string> sameConnection = _unfinished;
    while (!bytes.empty() && !sameConnection.expired()) {
        const std::size_t end = bytes.find('\0');
        _unfinished->append(bytes.substr(0, end));
        if (_unfinished->size() > MAX_MESSAGE_SIZE) {
            refuseLongMessage();
            return;
        }
        if (end == std::string_view::npos)
            return;
        bytes.remove_prefix(end + 1);
        dataSignal.dispatch(utf8::repaired(std::exchange(*_unfinished, {})));
    }
}

void QtTextSocket::refuseLongMessage() {
    _connection.close();
    _unfinished = std::make_shared<std::string>();
    const std::weak_ptr<std::string> sameConnection = _unfinished;
    errorSignal.dispatch("A message is too long");
    if (!sameConnection.expired())
        closeSignal.dispatch();
}

} // namespace brelvan
