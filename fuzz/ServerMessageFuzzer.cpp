// Arbitrary messages of the game server into the whole client, with the game screen up.
//
// Each line of the input is a message, but for "wait MILLISECONDS" and "tap NUMBER", which let the client and its
// player act on what they have been told.

#include "fuzz/support/FieldMutator.h"
#include "fuzz/support/PaintedClient.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace brelvan {
namespace {

constexpr std::string_view WAIT = "wait ";
constexpr std::string_view TAP = "tap ";
constexpr std::string_view JOIN = "8||";
/// Bounds on one input, so that a slow one is the client's fault.
constexpr Milliseconds WAITING_TIME = 40'000;
constexpr std::size_t MOST_LINES = 100;
constexpr int MOST_JOINS = 2;
/// Enough for chips and cards to land.
constexpr Milliseconds AFTERMATH = 2000;

void deliver(PaintedClient& client, const std::string& message) {
    if (client.server.connection().state == FakeConnection::State::Connecting)
        client.server.accept();
    if (client.protocolModel.isConnected())
        client.receive(message);
}

void fuzz(std::string_view input) {
    PaintedClient& client = PaintedClient::ready();
    client.stayAtTable();

    std::vector<std::string> lines = split(input, "\n");
    lines.resize(std::min(lines.size(), MOST_LINES));
    const Milliseconds end = client.clock.time + WAITING_TIME;
    int joinCount = 0;
    for (const std::string& line : lines) {
        if (line.starts_with(WAIT))
            client.watch(std::clamp<Milliseconds>(toInt(line.substr(WAIT.size())), 0, end - client.clock.time));
        else if (line.starts_with(TAP))
            client.tapTarget(toInt(line.substr(TAP.size())));
        else if (!line.starts_with(JOIN) || ++joinCount <= MOST_JOINS)
            deliver(client, line);
    }
    client.watch(AFTERMATH);
}

} // namespace
} // namespace brelvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brelvan::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return brelvan::mutateFields(data, size, maxSize, seed);
}
