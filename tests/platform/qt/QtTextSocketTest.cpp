/*
 * Connects a QtTextSocket to a local QTcpServer and checks which signals it fires, and in what
 * order. Every signal adds a line to one list of events; await() runs Qt's events until enough
 * have come and then empties the list, so each check sees only what is new.
 */
#include "platform/qt/QtTextSocket.h"

#include "platform/qt/RunUntil.h"
#include "support/TestRuntime.h"

#include <QTcpServer>
#include <gmock/gmock.h>

namespace brelvan {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class QtTextSocketTest : public testing::Test {
protected:
    QtTextSocketTest() {
        server.listen(QHostAddress::LocalHost);
        subscriptions.add(socket->connectSignal, [this] { events.emplace_back("connect"); });
        subscriptions.add(socket->closeSignal, [this] { events.emplace_back("close"); });
        subscriptions.add(socket->errorSignal, [this] { events.emplace_back("error"); });
        // The brackets make an empty message visible as "<>" and keep a text such as "close" apart
        // from the signal of that name.
        subscriptions.add(socket->dataSignal, [this](const std::string& text) { events.push_back("<" + text + ">"); });
    }

    /// Gives the server's end.
    QTcpSocket& connect() {
        socket->connect("127.0.0.1", server.serverPort());
        runtime.settle();
        EXPECT_THAT(await(1), ElementsAre("connect"));
        EXPECT_TRUE(runUntil([this] { return server.hasPendingConnections(); }));
        // The server owns this socket, so the reference holds as long as the server does.
        return *server.nextPendingConnection();
    }

    std::vector<std::string> await(std::size_t count) {
        // Waits for at least this many but hands over all there are, so a surplus event fails the
        // caller's comparison.
        EXPECT_TRUE(runUntil([&] { return events.size() >= count; }));
        return std::exchange(events, {});
    }

    static void write(QTcpSocket& peer, const std::string& bytes) { peer.write(bytes.data(), std::ssize(bytes)); }

    TestRuntime runtime;
    QTcpServer server;
    std::unique_ptr<TextSocket> socket = std::make_unique<QtTextSocket>(server);
    std::vector<std::string> events;
    Subscriptions subscriptions;
};

TEST_F(QtTextSocketTest, CutsMessagesAtZeroBytesHoweverTheyArrive) {
    QTcpSocket& peer = connect();
    // Ends in the middle of a character: C3 is the first byte of "ö" and B6 follows in the next
    // write. The two zeros in a row enclose an empty message.
    write(peer, "one\0\0tw\xC3"s);
    EXPECT_THAT(await(2), ElementsAre("<one>", "<>"));
    write(peer, "\xB6\0bad\xFF\0unfinished"s);
    peer.disconnectFromHost();
    // The invalid byte FF turns into the replacement character, and "unfinished" is dropped
    // because no zero byte ended it.
    EXPECT_THAT(await(3), ElementsAre("<twö>", "<bad\uFFFD>", "close"));
    EXPECT_FALSE(socket->isConnected());
}

TEST_F(QtTextSocketTest, WhatWasSentBeforeACloseStillArrives) {
    socket->send("dropped");
    QTcpSocket& peer = connect();
    socket->send("bye\0"s);
    socket->close();

    ASSERT_TRUE(runUntil([&] { return peer.state() == QTcpSocket::UnconnectedState; }));
    // send() adds a zero byte of its own after the one in the text. "dropped" is missing because
    // it was sent before there was a connection.
    EXPECT_EQ(peer.readAll().toStdString(), "bye\0\0"s);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(QtTextSocketTest, ConnectingAgainSilentlyReplacesTheConnection) {
    QTcpSocket& first = connect();
    write(first, "whole\0half"s);
    await(1);
    QTcpSocket& second = connect();
    write(second, "new\0"s);

    // "half" from the first connection must not be put in front of "new", nor may the replaced
    // connection report a close.
    EXPECT_THAT(await(1), ElementsAre("<new>"));
    EXPECT_TRUE(runUntil([&] { return first.state() == QTcpSocket::UnconnectedState; }));
}

TEST_F(QtTextSocketTest, AConnectThatFailsEndsInOneErrorAfterTheCall) {
    const int closedPort = server.serverPort();
    server.close();
    for (const auto& [host, port] : {std::pair("127.0.0.1", closedPort), {"127.0.0.1", 70000}, {"", 1}}) {
        socket->connect(host, port);
        EXPECT_THAT(events, ElementsAre());
        runtime.settle();
        EXPECT_THAT(await(1), ElementsAre("error")) << host << port;
        // Goes well past the time limit for connecting, so a second, late error would be found by
        // the next round's check for no events.
        runtime.advance(60'000);
    }
}

TEST_F(QtTextSocketTest, GivesUpOnAnUnansweredConnectButNotOnAQuietConnection) {
    // Qt's events do not run meanwhile, so no answer is seen.
    socket->connect("127.0.0.1", server.serverPort());
    runtime.advance(10'000);
    EXPECT_THAT(await(1), ElementsAre("error"));

    connect();
    runtime.advance(600'000);
    EXPECT_TRUE(socket->isConnected());
}

TEST_F(QtTextSocketTest, AnEndlessMessageIsAnErrorAndEndsTheConnection) {
    // There is no zero byte, so the message cannot end before it exceeds the limit.
    write(connect(), std::string(MessageReader::MAX_MESSAGE_SIZE + 1, 'x'));
    EXPECT_THAT(await(2), ElementsAre("error", "close"));
    EXPECT_FALSE(socket->isConnected());
}

TEST_F(QtTextSocketTest, AListenerMayFreeItInTheMiddleOfABatch) {
    // The first message frees the socket while the second is already waiting in the same batch;
    // "second" must then not be delivered.
    subscriptions.add(socket->dataSignal, [this] { socket.reset(); });
    write(connect(), "first\0second\0"s);
    EXPECT_THAT(await(1), ElementsAre("<first>"));
}

} // namespace
} // namespace brelvan
