#pragma once

#include "support/FakeNetwork.h"
#include "support/ServerCodec.h"

namespace brelvan {

class TestRuntime;

/// The game server as a test plays it, in plain text. It always speaks through the client's newest text socket.
class FakeGameServer {
public:
    explicit FakeGameServer(TestRuntime& runtime);

    /// Lets the connect under way succeed, or fail.
    void accept() { connection().accept(); }
    void refuse() { connection().refuse(); }
    /// Closes the connection from this side.
    void drop() { connection().drop(); }

    /// Delivers one message, such as "48||3||", at once.
    void send(std::string_view message);
    /// What the client has sent since the last call, on any of its sockets, oldest first.
    std::vector<std::string> takeRequests();

    FakeConnection& connection() const { return _network.socket(); }

private:
    FakeNetwork& _network;
    ServerCodec _codec;
};

} // namespace brelvan
