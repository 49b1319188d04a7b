/*
 * Plays the server's side of the scrambled connection, using the keys from the client's
 * configuration, so that tests read and write plain text.
 */
#include "support/FakeGameServer.h"

#include "support/TestRuntime.h"

#include <stdexcept>

namespace brelvan {

FakeGameServer::FakeGameServer(TestRuntime& runtime)
    : _network(runtime.network), _codec{runtime.configuration.evenKey, runtime.configuration.oddKey} {}

void FakeGameServer::send(std::string_view message) {
    connection().deliver(_codec.scramble(message));
}

std::vector<std::string> FakeGameServer::takeRequests() {
    std::vector<std::string> requests;
    for (const auto& socket : _network.sockets) {
        for (std::string& scrambled : socket->takeSent()) {
            // The NUL marks the end of a message and is not scrambled, so it is checked and
            // removed before decoding.
            if (!scrambled.ends_with('\0'))
                throw std::logic_error("A request lacks its closing NUL");
            scrambled.pop_back();
            requests.push_back(_codec.unscramble(scrambled));
        }
    }
    return requests;
}

} // namespace brelvan
