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

void requireValidText(const std::string& text) {
    require(text == utf8::repaired(text));
}

/// What the screens go on to do with the server's amounts and users.
void showAmount(const std::string& amount) {
    requireValidText(FormatUtil::formatChips(amount));
    requireValidText(FormatUtil::formatCutChipsWithNames(amount));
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

/// A client that keeps nothing from one stream to the next.
class Client {
public:
    Client() {
        Logger::isLogToConsole = false;
        Logger::isLogToTrace = false;
        _protocol.isGetTableInfoOnJoinTable = true;
        _protocol.initialize("game.test", 2500);
        _subscriptions.add(_protocol.receiveDataSignal(), requireValidText);
        _subscriptions.add(_protocol.updatePotValueSignal(), showAmount);
        _subscriptions.add(_protocol.updateUserInfoSignal(), showUser);
    }

    /// The signals that the stream leads to when it arrives in pieces of the given size.
    std::string signalsOf(std::string_view stream, std::size_t pieceSize) {
        FakeConnection& connection = _runtime.network.socket();
        _protocol.connect();
        connection.accept();

        MessageReader reader;
        for (std::size_t offset = 0; offset < stream.size(); offset += pieceSize) {
            std::string_view piece = stream.substr(offset, pieceSize);
            while (!piece.empty() && _protocol.isConnected()) {
                if (const auto message = reader.next(piece))
                    connection.deliver(*message);
            }
        }
        connection.sent.clear();
        _runtime.system.vibrations.clear();
        return _recorder.take();
    }

private:
    TestRuntime _runtime{{.assets = {}}};
    GameProtocol _protocol;
    ProtocolRecorder _recorder{_protocol};
    Subscriptions _subscriptions;
};

/// Chance would never get past the scrambler, so the input's lines are also sent as a server would scramble them.
std::string scrambledLines(std::string_view input) {
    static const ServerCodec codec{testConfiguration().evenKey, testConfiguration().oddKey};
    std::string stream;
    for (const std::string& line : split(input, "\n"))
        stream += codec.scramble(line) + '\0';
    return stream;
}

void fuzz(std::string_view input) {
    constexpr std::size_t PIECE_SIZES = 61;
    static Client client;
    const std::string stream = scrambledLines(input).append(input) + '\0';

    Logger::isEnabled = true;
    const std::string whole = client.signalsOf(stream, stream.size());
    Logger::isEnabled = false;
    require(client.signalsOf(stream, 1 + input.size() % PIECE_SIZES) == whole);
}

} // namespace
} // namespace brelvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brelvan::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
