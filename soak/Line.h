#pragma once

#include "sandbox/Sandbox.h"
#include "soak/WatchedSocket.h"
#include "support/FakeNetwork.h"

#include <QHostAddress>
#include <QTcpServer>

namespace brelvan::soak {

/// The network between the client and a sandbox, and what can go wrong with it. The game's bytes cross a real loopback
/// connection, but only inside `exchange`, which waits for them: so a run does not depend on the machine's speed.
/// Web requests stay in the process, and wait in `web` for an answer.
class Line : public Network, private sandbox::Connection {
public:
    /// How a connection ends: in good order, or by a reset.
    enum class Ending { Close, Reset };

    /// A loopback address of this process's own, since the game's port is fixed.
    static std::string ownHost();

    explicit Line(sandbox::Sandbox& sandbox);

    std::unique_ptr<HttpCall> load(const HttpRequest& request, std::function<void(const HttpReply&)> done) override;
    std::unique_ptr<TextSocket> createTextSocket() override;
    std::unique_ptr<TcpClient> createTcpClient() override { return web.createTcpClient(); }

    /// Moves on whatever waits at either end. False when nothing did.
    bool exchange();

    /// Lets that many more of the server's messages through, and that share of the next, and then stalls.
    void stallAfter(int messageCount, double share) { _stall = {messageCount, share}; }
    /// Nothing passes in either direction, and nothing is lost.
    bool isStalled() const { return _isStalled; }
    void resume();
    /// Ends the connection, and loses what has not passed.
    void cut(Ending ending);
    /// While it is down, the server refuses new connections.
    void setIsServerDown(bool isDown);

    /// Every byte for the client travels, and is read, by itself.
    bool isByteByByte = false;
    FakeNetwork web;

private:
    struct Stall {
        int messageCount;
        double share;
    };

    void send(std::string_view bytes) override { _outbox += bytes; }
    void close() override { _isHangingUp = true; }

    void answerDial();
    void passRequests();
    void passReplies();
    void write(std::string_view bytes);
    void dropPeer();

    sandbox::Sandbox& _sandbox;
    QObject _socketOwner;
    QTcpServer _listener;
    Traffic _client;

    std::unique_ptr<QTcpSocket> _peer;
    std::string _outbox;
    std::size_t _bytesRead = 0;
    std::size_t _messagesWritten = 0;
    bool _isHangingUp = false;
    std::optional<Stall> _stall;
    bool _isStalled = false;
    std::unique_ptr<sandbox::Session> _session;
};

} // namespace brelvan::soak
