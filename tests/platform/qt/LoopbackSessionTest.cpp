#include "framework/net/protocol/GameProtocol.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/RunUntil.h"
#include "support/ProtocolRecorder.h"
#include "support/ServerCodec.h"
#include "support/TestRuntime.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace brelvan {
namespace {

using namespace std::string_literals;

/// The game protocol over real sockets. Only the clock is the test's.
class LoopbackSessionTest : public testing::Test {
protected:
    LoopbackSessionTest() {
        subscriptions.add(protocol.connectSignal(), [this] { protocol.authorize("u1", "pässword"); });
    }

    /// Lets the network run until the protocol has fired as much as is expected.
    void expectFirings(const std::string& expected) {
        std::string firings;
        EXPECT_TRUE(runUntil([&] {
            runtime.settle();
            if (const std::string more = recorder.take(); !more.empty())
                firings += (firings.empty() ? "" : " ") + more;
            return firings.size() >= expected.size();
        }));
        EXPECT_EQ(firings, expected);
    }

    void logIn() {
        expectFirings("startConnect() connect()");
        ASSERT_TRUE(runUntil([this] { return server.hasPendingConnections(); }));
        peer = server.nextPendingConnection();

        std::string request;
        ASSERT_TRUE(runUntil([&] { return (request += peer->readAll().toStdString()).ends_with("\0\0"s); }));
        EXPECT_EQ(codec.unscramble(request.substr(0, request.size() - 2)), "1||u1||pässword||");

        // The first piece ends inside the second message, and inside a pair.
        const std::string answer =
            codec.scramble("2||Ann,,,,,,,,,,u1||") + '\0' + codec.scramble("7||250||Zürich||") + '\0';
        const std::size_t cut = answer.size() - 10;
        peer->write(QByteArray::fromStdString(answer.substr(0, cut)));
        expectFirings("authorizeResult(true,user:u1,'')");
        peer->write(QByteArray::fromStdString(answer.substr(cut)));
        expectFirings("lobbyDataChange('Zürich','250')");
    }

    QtNetwork network{""};
    TestRuntime runtime{{.assets = {}, .network = &network}};
    const ServerCodec codec{runtime.configuration.evenKey, runtime.configuration.oddKey};
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    GameProtocol protocol;
    ProtocolRecorder recorder{protocol};
    Subscriptions subscriptions;
};

TEST_F(LoopbackSessionTest, LogsInAgainAfterAnOutageOfSeveralAttempts) {
    // An address that no other test listens on, so that none takes the port during the outage.
    const std::string host = "127.25.0.1";
    const QHostAddress address(QString::fromStdString(host));
    ASSERT_TRUE(server.listen(address));
    const quint16 port = server.serverPort();
    protocol.isReconnect = true;
    protocol.initialize(host, port);
    protocol.connect();
    ASSERT_NO_FATAL_FAILURE(logIn());

    server.close();
    // Half a message, which must not spoil the first one of the next connection.
    peer->write("%&5");
    peer->disconnectFromHost();
    expectFirings("disconnect()");
    for (int attempt = 0; attempt < 3; ++attempt) {
        runtime.advance(SocketRequester::reconnectInterval);
        expectFirings("startConnect() error('Socket IO error! Connection refused')");
    }

    ASSERT_TRUE(server.listen(address, port));
    runtime.advance(SocketRequester::reconnectInterval);
    logIn();
}

} // namespace
} // namespace brelvan
