#include "framework/lite/utils/log/Logger.h"
#include "framework/net/protocol/GameProtocol.h"
#include "framework/utils/FormatUtil.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/device/MessageReader.h"
#include "support/ProtocolRecorder.h"
#include "support/ServerCodec.h"
#include "support/TestRuntime.h"

#include <cstdlib>

namespace brelvan {
namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

/// What the screens go on to do with the server's amounts and users.
void showAmount(const std::string& amount) {
    for (const std::string& text : {FormatUtil::formatChips(amount), FormatUtil::formatCutChipsWithNames(amount)})
        require(text == utf8::repaired(text));
}

void showUser(const UserVOPtr& user) {
    if (!user)
        return;
    showAmount(user->credit);
    user->achievementList();
    user->bestHandCardsList();
    user->bestHandDescription();
    FormatUtil::getLevelName(toInt(user->level));
}

/// The signals that the stream leads to when it arrives in pieces of the given size.
std::string signalsOf(TestRuntime& runtime, std::string_view stream, std::size_t pieceSize) {
    GameProtocol protocol;
    protocol.isGetTableInfoOnJoinTable = true;
    protocol.initialize("game.test", 2500);
    protocol.connect();
    FakeConnection& connection = runtime.network.socket();
    connection.accept();

    ProtocolRecorder recorder(protocol);
    Subscriptions subscriptions;
    subscriptions.add(protocol.receiveDataSignal(),
                      [](const std::string& text) { require(text == utf8::repaired(text)); });
    subscriptions.add(protocol.updatePotValueSignal(), showAmount);
    subscriptions.add(protocol.updateUserInfoSignal(), showUser);

    MessageReader reader;
    for (std::size_t offset = 0; offset < stream.size(); offset += pieceSize) {
        for (std::string_view piece = stream.substr(offset, pieceSize); !piece.empty() && protocol.isConnected();) {
            if (const auto message = reader.next(piece))
                connection.deliver(*message);
        }
    }
    return recorder.take();
}

/// Chance would never get past the scrambler, so the input's lines are also sent as a server would scramble them.
std::string scrambledLines(const Configuration& configuration, std::string_view input) {
    const ServerCodec codec{configuration.evenKey, configuration.oddKey};
    std::string stream;
    for (const std::string& line : split(input, "\n"))
        stream += codec.scramble(line) + '\0';
    return stream;
}

void fuzz(std::string_view input) {
    constexpr std::size_t PIECE_SIZES = 13;
    static TestRuntime runtime({.assets = {}});
    Logger::isLogToConsole = false;

    for (const std::string& stream : {std::string(input), scrambledLines(runtime.configuration, input)}) {
        Logger::isEnabled = true;
        const std::string whole = signalsOf(runtime, stream, stream.size());
        Logger::isEnabled = false;
        require(signalsOf(runtime, stream, 1 + input.size() % PIECE_SIZES) == whole);
    }
    runtime.network.sockets.clear();
    runtime.system.traces.clear();
    runtime.system.vibrations.clear();
}

} // namespace
} // namespace brelvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brelvan::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
