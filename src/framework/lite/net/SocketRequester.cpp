/*
 * Keeps a text socket between `initialize` and `destroy` and passes its events on as signals of
 * its own. `connect` starts an attempt, the socket's handlers learn how it went, and after a close
 * or an error `reconnect` sets the timer that leads back to `connect`. Outgoing texts pass through
 * the codec's `encrypt`, incoming ones through `decrypt`. Listeners may connect, close or destroy
 * during a signal, so state is set before a signal or checked again after it.
 */
#include "framework/lite/net/SocketRequester.h"

#include "framework/lite/utils/log/Logger.h"
#include "framework/lite/utils/reflection/ClassName.h"
#include "platform/core/Utf8.h"
#include "platform/device/Device.h"
#include "platform/device/Network.h"

#include <exception>

namespace brelvan {

namespace {

constexpr char TERMINATOR = '\0';

// Lengths are counted in UTF-16 units. A text of 999 units is logged whole; one of 1200 shows its
// first and last 500, leaving out 200. The early return spares the conversion while the logger is
// off.
void logReceived(const std::string& text) {
    if (!Logger::isEnabled)
        return;
    constexpr std::size_t KEPT = SocketRequester::LOG_DISPLAY_LENGTH;
    const std::u16string units = utf8::toUtf16(text);
    const std::string shown = units.size() < 2 * KEPT ? text
                                                      : utf8::fromUtf16(units.substr(0, KEPT)) + "\n...\n" +
                                                            utf8::fromUtf16(units.substr(units.size() - KEPT));
    Logger::log(Logger::DATA, "<<<<   @ScktRq@ data:", units.size(), shown);
}

} // namespace

SocketRequester::SocketRequester() : _codec(std::make_shared<DataCodec>()) {}

SocketRequester::~SocketRequester() = default;

void SocketRequester::initialize(const std::string& serverURL, int port) {
    if (_socket || serverURL.empty() || port == 0)
        return;
    if (isLoggingEnabled)
        Logger::log(Logger::FLOW, "@ScktRq@ initialize serverURL:" + serverURL + " port:" + std::to_string(port));
    _serverURL = serverURL;
    _port = port;
    _socket = device().network.createTextSocket();
    _socketSubscriptions.add(_socket->connectSignal, this, &SocketRequester::socket_connectHandler);
    _socketSubscriptions.add(_socket->closeSignal, this, &SocketRequester::socket_closeHandler);
    _socketSubscriptions.add(_socket->dataSignal, this, &SocketRequester::socket_dataHandler);
    _socketSubscriptions.add(_socket->errorSignal, this, &SocketRequester::socket_ioErrorHandler);
    // The timer's subscription lives and dies with the socket's, so a later `initialize` does not
    // connect twice per tick.
    _socketSubscriptions.add(_reconnectTimer.tickSignal(), this, &SocketRequester::connect);
}

void SocketRequester::destroy() {
    if (!_socket)
        return;
    // Must precede `close`, which ends in `reconnect` and would otherwise start the timer.
    isReconnect = false;
    close();
    // Cleared only after the close, while the socket still exists.
    _socketSubscriptions.clear();
    _socket.reset();
    // Stopped this late because a listener of the close may have switched reconnecting on and
    // started the timer again.
    _reconnectTimer.stop();
    // A listener of the close may have started an attempt, which has just gone with the socket.
    _isConnecting = false;
}

void SocketRequester::connect() {
    if (!_socket)
        return;
    ++_connectionChanges;
    _isConnecting = true;
    try {
        _startConnectSignal.dispatch();
        // A listener of the start signal may have destroyed the socket.
        if (_socket)
            _socket->connect(_serverURL, _port);
    } catch (const std::exception& error) {
        Logger::log(Logger::ERR, std::string(" @ERROR! @ScktRq@ Socket connect error! ") + error.what());
        // An attempt that throws is handled like a close, so it too is followed by a new attempt
        // while `isReconnect` is on.
        close();
    }
}

void SocketRequester::close() {
    if (!_socket)
        return;
    if (isLoggingEnabled)
        Logger::log(Logger::FLOW, "@ScktRq@ Socket close");
    // Read before the socket closes, since the answer is needed afterwards: giving up an
    // unfinished attempt sends no disconnect signal from here.
    const bool wasConnected = isConnected();
    ++_connectionChanges;
    _isConnecting = false;
    try {
        _socket->close();
    } catch (const std::exception& error) {
        Logger::log(Logger::ERR, std::string("Error! Trying to close socket. ") + error.what(),
                    wasConnected ? "wasConnected:true" : "wasConnected:false");
    }
    if (wasConnected)
        _disconnectSignal.dispatch();
    reconnect();
}

void SocketRequester::stopReconnectTimer() {
    _reconnectTimer.stop();
}

void SocketRequester::send(std::string_view message, std::string_view logText) {
    if (!isConnected()) {
        if (isLoggingEnabled)
            Logger::log(Logger::WARN, " @Warning! @ScktRq@ Socket is not connected!");
        // While an attempt is under way, further messages do not start another.
        if (isAutoConnect && !_isConnecting)
            connect();
        return;
    }
    if (message.empty())
        return;
    if (isLoggingEnabled)
        Logger::log(Logger::DATA, ">>>> @ScktRq@ send:", logText.empty() ? message : logText);

    std::string scrambled = _codec->encrypt(message);
    // True when the first NUL is the last byte, as in "ab\0". The empty check is needed because
    // `find` then returns `npos` and `size() - 1` wraps to the same value, which would pass for
    // terminated.
    const bool isTerminated = !scrambled.empty() && scrambled.find(TERMINATOR) == scrambled.size() - 1;
    if (isNullEndedMessage && !isTerminated)
        scrambled += TERMINATOR;
    try {
        _socket->send(scrambled);
    } catch (const std::exception&) {
        // The message is lost like one sent while offline; a broken connection reports itself.
    }
}

bool SocketRequester::isConnected() const {
    return _socket && _socket->isConnected();
}

void SocketRequester::setCodec(std::shared_ptr<const DataCodec> codec) {
    // `_codec` is never null, so sending and receiving use it without a check.
    _codec = codec ? std::move(codec) : std::make_shared<DataCodec>();
}

std::string SocketRequester::toString() const {
    return "[" + getClassName(*this) + " serverURL:" + _serverURL + " port:" + std::to_string(_port) + "]";
}

void SocketRequester::reconnect() {
    if (!isReconnect)
        Logger::log(Logger::WARN, "@ScktRq@ Socket reconnect disabled. isReconnect:false");
    else if (_socket)
        _reconnectTimer.restart();
}

void SocketRequester::socket_connectHandler() {
    if (isLoggingEnabled)
        Logger::log(Logger::FLOW, "@ScktRq@ Socket connect event");
    _isConnecting = false;
    _connectSignal.dispatch();
}

void SocketRequester::socket_closeHandler() {
    if (isLoggingEnabled)
        Logger::log(Logger::FLOW, "@ScktRq@ Socket close event");
    // Cleared before the signal, so a listener that calls `send` can start a new attempt.
    _isConnecting = false;
    _disconnectSignal.dispatch();
    reconnect();
}

void SocketRequester::socket_dataHandler(const std::string& data) {
    const std::string text = _codec->decrypt(data);
    logReceived(text);
    _receiveDataSignal.dispatch(text);
}

void SocketRequester::socket_ioErrorHandler(const std::string& description) {
    Logger::log(Logger::ERR, "@ERROR! @ScktRq@ Socket IO error event", description);
    // If a listener calls `connect`, the counter goes from, say, 4 to 5 and the handler returns.
    // Otherwise it would clear the new attempt's `_isConnecting` and set the timer on top of it.
    const unsigned changesBefore = _connectionChanges;
    _errorSignal.dispatch("Socket IO error! " + description);
    // A listener that has connected or closed meanwhile has decided what comes next.
    if (_connectionChanges != changesBefore || isConnected())
        return;
    _isConnecting = false;
    reconnect();
}

} // namespace brelvan
