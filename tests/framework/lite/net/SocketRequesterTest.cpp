/*
 * The tests drive a protocol object against a scripted server and a clock that moves when a test
 * advances it. Server steps such as accept, refuse and drop trigger the signals, and fired() hands
 * over those raised since it was last asked, in order, as one string. A bare fired() therefore
 * discards the signals of the setup, and an expected empty string means that nothing happened
 * since. Timing, order and the number of attempts are all checked through these strings.
 */
#include "framework/lite/net/SocketRequester.h"

#include "framework/net/protocol/ProtocolFixture.h"

namespace brelvan {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Milliseconds INTERVAL = 2000;
// Thirty intervals, so a timer that was left running by mistake would show up as an extra signal.
constexpr Milliseconds A_LONG_TIME = 60'000;

using SocketRequesterTest = ProtocolFixture;

TEST_F(SocketRequesterTest, DoesNothingUntilItHasAHostAndAPortAndThenKeepsThem) {
    GameProtocol fresh;
    ProtocolRecorder recorder(fresh);
    // With reconnecting on, a close that wrongly scheduled an attempt would be heard during the
    // long wait below.
    fresh.isReconnect = true;
    // An empty host and a port of 0 are tried separately. Neither call may count as the
    // initialization, or the complete address given later would be turned away.
    fresh.initialize("", 2501);
    fresh.initialize("other.test", 0);
    fresh.connect();
    fresh.send("7||");
    fresh.close();
    fresh.destroy();
    runtime.advance(A_LONG_TIME);
    EXPECT_EQ(recorder.take(), "");

    fresh.initialize("other.test", 2501);
    // The first complete address stays in force and this second one is ignored.
    fresh.initialize("third.test", 2502);
    fresh.connect();
    EXPECT_EQ(server.connection().host, "other.test");
    EXPECT_EQ(server.connection().port, 2501);
    EXPECT_EQ(fresh.toString(), "[GameProtocol serverURL:other.test port:2501]");
}

TEST_F(SocketRequesterTest, EndsEachMessageWithOneNulOfItsOwn) {
    struct PlainCodec : DataCodec {
        std::string encrypt(std::string_view data) const override { return std::string(data); }
    };
    // A codec that changes nothing leaves the terminators visible in the sent bytes.
    protocol.setCodec(std::make_shared<PlainCodec>());
    // "a" gains a NUL, the empty message is not sent at all, and "b\0" already has its terminator.
    // "c\0d\0" gets another one, because a NUL inside the text shows that the last one belongs to
    // the data.
    for (const std::string& message : {"a"s, ""s, "b\0"s, "c\0d\0"s})
        protocol.send(message);
    protocol.isNullEndedMessage = false;
    protocol.send("e");
    EXPECT_THAT(server.connection().takeSent(), ElementsAre("a\0"s, "b\0"s, "c\0d\0\0"s, "e"));

    protocol.isNullEndedMessage = true;
    // A null codec does not switch encoding off: the server can again read the request in its
    // usual form.
    protocol.setCodec(nullptr);
    protocol.send("scrambled again");
    EXPECT_THAT(server.takeRequests(), ElementsAre("scrambled again"));
}

TEST_F(SocketRequesterTest, DropsWhatIsSentOfflineAndStartsOneAttempt) {
    // Without reconnecting, an attempt can only come from the sends below.
    protocol.isReconnect = false;
    server.drop();
    protocol.isAutoConnect = false;
    protocol.send("7||");
    EXPECT_EQ(fired(), "disconnect()");

    protocol.isAutoConnect = true;
    protocol.send("7||");
    // The second send finds an attempt under way, so startConnect() is heard once.
    protocol.send("7||");
    EXPECT_TRUE(protocol.isConnecting());
    server.accept();
    EXPECT_EQ(fired(), "startConnect() connect()");
    EXPECT_FALSE(protocol.isConnecting());
    // Messages sent offline are dropped, not queued for the new connection.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(SocketRequesterTest, ReconnectsOnceTwoSecondsAfterTheLastClose) {
    server.drop();
    runtime.advance(INTERVAL - 1);
    // Closing a closed connection raises no second disconnect(), but it restarts the wait: from
    // 1999 ms the attempt moves to 3999 ms, and at 3998 ms nothing has started yet.
    protocol.close();
    runtime.advance(INTERVAL - 1);
    EXPECT_EQ(fired(), "disconnect()");
    runtime.advance(1);
    EXPECT_EQ(fired(), "startConnect()");
    // The attempt is still unanswered, and while it is pending no other one is started.
    runtime.advance(A_LONG_TIME);
    EXPECT_EQ(fired(), "");
}

TEST_F(SocketRequesterTest, KeepsTryingThroughAnOutage) {
    // Listeners of the error still see the attempt as running; the flag falls after they have been
    // told.
    subscriptions.add(protocol.errorSignal(), [this] { EXPECT_TRUE(protocol.isConnecting()); });
    server.drop();
    fired();
    for (int attempt = 0; attempt < 3; ++attempt) {
        runtime.advance(INTERVAL);
        server.refuse();
        EXPECT_EQ(fired(), "startConnect() error('Socket IO error! Connection refused')");
        EXPECT_FALSE(protocol.isConnecting());
    }

    runtime.advance(INTERVAL);
    // Switched off in the middle of an attempt, the flag must count when that attempt fails, so no
    // timer follows the refusal.
    protocol.isReconnect = false;
    server.refuse();
    fired();
    runtime.advance(A_LONG_TIME);
    EXPECT_EQ(fired(), "");
    // Sending still opens a connection, as that does not depend on isReconnect.
    protocol.send("7||");
    EXPECT_EQ(fired(), "startConnect()");
}

TEST_F(SocketRequesterTest, AnAttemptStartedByAListenerOfTheErrorStands) {
    // The listener starts a new attempt while the failure of the old one is being handled. The
    // rest of that handling must neither clear the new connecting state nor add a timed attempt
    // beside it.
    subscriptions.add(protocol.errorSignal(), [this] { protocol.connect(); });
    protocol.connect();
    server.refuse();
    fired();
    runtime.advance(A_LONG_TIME);
    EXPECT_TRUE(protocol.isConnecting());
    EXPECT_EQ(fired(), "");
}

TEST_F(SocketRequesterTest, AConnectThatThrowsIsTriedAgain) {
    server.drop();
    // An exception from a listener is handled like a failed connect: it is logged and the next
    // interval tries again, which gives two starts in two intervals.
    subscriptions.add(protocol.startConnectSignal(), [] { throw std::runtime_error("No route"); });
    runtime.advance(2 * INTERVAL);
    EXPECT_EQ(fired(), "disconnect() startConnect() startConnect()");
    EXPECT_THAT(takeLog(), HasSubstr("Socket connect error! No route"));
}

TEST_F(SocketRequesterTest, AReconnectCanBeCalledOff) {
    protocol.close();
    // This has to come after close(), which sets the timer.
    protocol.stopReconnectTimer();
    runtime.advance(A_LONG_TIME);
    EXPECT_EQ(fired(), "disconnect()");

    protocol.connect();
    server.accept();
    // The flag is cleared while disconnect() is being raised, and that is early enough to prevent
    // the timer.
    subscriptions.add(protocol.disconnectSignal(), [this] { protocol.isReconnect = false; });
    server.drop();
    runtime.advance(A_LONG_TIME);
    EXPECT_EQ(fired(), "startConnect() connect() disconnect()");
}

TEST_F(SocketRequesterTest, DestroyEndsEverythingAndAnotherPortMayFollow) {
    protocol.close();
    protocol.connect();
    server.accept();
    fired();
    // This send comes from inside destroy() and starts an attempt of its own. Destroy must end
    // that one too, which is why isConnecting() is false afterwards.
    subscriptions.add(protocol.disconnectSignal(), [this] { protocol.send("9||"); });
    protocol.destroy();
    EXPECT_EQ(fired(), "disconnect() startConnect()");
    EXPECT_FALSE(protocol.isReconnect);
    EXPECT_FALSE(protocol.isConnecting());

    // After destroy() the address is free to be set again, unlike after a first complete
    // initialize().
    protocol.initialize("game.test", 2503);
    runtime.advance(A_LONG_TIME);
    EXPECT_EQ(fired(), "");
    protocol.connect();
    server.accept();
    server.send("14ee||");
    EXPECT_EQ(server.connection().port, 2503);
    EXPECT_EQ(fired(), "startConnect() connect() resetGame()");
}

TEST_F(SocketRequesterTest, LogsOnlyTheEndsOfALongText) {
    // The head is 500 characters but 501 bytes, so a count or a cut made in bytes would give
    // another result.
    const std::string head = "é" + std::string(499, 'a');
    server.send(head + std::string(499, 'b'));
    EXPECT_EQ(runtime.system.traces.at(0), "<<<<   @ScktRq@ data: 999 " + head + std::string(499, 'b'));
    takeLog();
    // At 1000 characters the mark appears between the first 500 and the last 500, while 999 are
    // still printed whole.
    server.send(head + std::string(500, 'b'));
    EXPECT_EQ(runtime.system.traces.at(0), "<<<<   @ScktRq@ data: 1000 " + head + "\n...\n" + std::string(500, 'b'));
}

} // namespace
} // namespace brelvan
