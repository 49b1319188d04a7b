/*
 * Carries the game's bytes between a client's loopback socket and a sandbox session, one step per
 * call of `exchange`. Answering a dial opens the session, whose output gathers in `_outbox` until
 * a later step writes it to the client. Each step compares its own counts with those in `_client`,
 * and runs the Qt events until they agree, so bytes under way never outlast the step. Losing the
 * connection drops the session, the outbox and the counts together.
 */
#include "soak/Line.h"

#include "platform/Runtime.h"
#include "soak/Failure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <sys/socket.h>
#include <unistd.h>

namespace brelvan::soak {

namespace {

constexpr int PATIENCE_MILLISECONDS = 60'000;

/// Runs the sockets, while the client's clock stands still.
void await(const char* what, const std::function<bool()>& condition) {
    // This measures real time, so it can run out although the client's clock stands still.
    const QDeadlineTimer deadline(PATIENCE_MILLISECONDS);
    // The events run at least once, even if the condition holds from the start.
    do {
        require(!deadline.hasExpired(), std::string("waited in vain for ") + what);
        QCoreApplication::processEvents();
        // `processEvents` leaves deferred deletions alone when no event loop is running, so they
        // are sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (!condition());
}

} // namespace

std::string Line::ownHost() {
    // The process number fills the lower three bytes: 4242 is 16 * 256 + 146, so the last two are
    // 16 and 146.
    return QHostAddress(127U << 24 | static_cast<unsigned>(getpid())).toString().toStdString();
}

Line::Line(sandbox::Sandbox& sandbox) : _sandbox(sandbox) {
    setIsServerDown(false);
}

std::unique_ptr<HttpCall> Line::load(const HttpRequest& request, std::function<void(const HttpReply&)> done) {
    return web.load(request, std::move(done));
}

std::unique_ptr<TextSocket> Line::createTextSocket() {
    return std::make_unique<WatchedSocket>(_socketOwner, _client);
}

// The order matters. A lost client or a new dial is handled even during a stall, requests go
// before replies, and a hang-up waits until the outbox is empty, so that the last messages still
// arrive.
bool Line::exchange() {
    if (_peer && !_client.isConnected)
        dropPeer();
    else if (_client.isDialing)
        answerDial();
    else if (!_peer || _isStalled)
        return false; // NOLINT(bugprone-branch-clone): before any passing, not only after it
    else if (_bytesRead < _client.bytesSent)
        passRequests();
    else if (!_outbox.empty())
        passReplies();
    else if (_isHangingUp)
        cut(Ending::Close);
    else
        return false;
    return true;
}

void Line::resume() {
    _stall.reset();
    _isStalled = false;
}

void Line::cut(Ending ending) {
    if (!_peer)
        return;
    // Lingering for zero seconds makes the closing of the socket send a reset, so it must be set
    // before `dropPeer` closes it.
    if (ending == Ending::Reset) {
        const linger atOnce{.l_onoff = 1, .l_linger = 0};
        setsockopt(static_cast<int>(_peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    }
    dropPeer();
    await("the client to notice the cut", [this] { return !_client.isConnected; });
}

void Line::setIsServerDown(bool isDown) {
    if (isDown)
        _listener.close();
    else if (!_listener.isListening())
        require(_listener.listen(QHostAddress(QString::fromStdString(ownHost())), sandbox::GAME_PORT),
                "cannot listen on " + ownHost());
}

void Line::answerDial() {
    await("the client's connect", [this] {
        Runtime::current().update();
        return !_client.isDialing;
    });
    // A refused dial ends here, or the wait below would be for a connection that never comes.
    if (!_client.isConnected)
        return;
    await("the connection to arrive", [this] { return _listener.hasPendingConnections(); });
    _peer.reset(_listener.nextPendingConnection());
    _peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _session = _sandbox.connect(*this);
}

void Line::passRequests() {
    await("the client's requests", [this] { return _bytesRead + _peer->bytesAvailable() == _client.bytesSent; });
    _bytesRead = _client.bytesSent;
    _session->receive(_peer->readAll().toStdString());
}

void Line::passReplies() {
    std::size_t length = _outbox.size();
    if (_stall) {
        // Under a stall one message passes per call, up to and including its zero byte. With a
        // count of 2 and a share of 0.25, two messages pass whole, and then 25 bytes of a third
        // that has 100. The other 75 stay in the outbox for `resume`.
        length = _outbox.find('\0') + 1;
        _isStalled = _stall->messageCount-- == 0;
        if (_isStalled)
            length = static_cast<std::size_t>(static_cast<double>(length) * _stall->share);
    }
    const std::size_t pieceSize = isByteByByte ? 1 : length;
    for (std::size_t offset = 0; offset < length && _client.isConnected; offset += pieceSize)
        write(std::string_view(_outbox).substr(offset, pieceSize));
    _outbox.erase(0, length);
}

void Line::write(std::string_view bytes) {
    _peer->write(bytes.data(), std::ssize(bytes));
    _peer->flush();
    _messagesWritten += std::ranges::count(bytes, '\0');
    // A piece without a closing zero byte leaves the counts equal, so it gets a single round of
    // events.
    await("the client to read",
          [this] { return _client.messagesReceived == _messagesWritten || !_client.isConnected; });
}

void Line::dropPeer() {
    _session.reset();
    _peer.reset();
    _outbox.clear();
    _bytesRead = _messagesWritten = 0;
    _isHangingUp = false;
    // Only a stall that has set in ends with its connection. One still counting down carries over
    // to the next.
    if (_isStalled)
        resume();
}

} // namespace brelvan::soak
