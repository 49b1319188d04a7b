/*
 * Runs a real sandbox server in the test process and reaches it through the client's own network
 * code, or through a bare socket for malformed input. The fixture starts the server, lets it write
 * a configuration file and sets up the client from what it reads back. The long test is driven by
 * signals: each handler sends the next request, while the test body waits for a flag or a counter.
 * The others cover pictures, garbage input and refused addresses.
 */
#include "sandbox/shell/Server.h"

#include "framework/net/protocol/GameProtocol.h"
#include "framework/net/protocol/constants/BidButtonsState.h"
#include "platform/launch/ConfigurationFile.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/RunUntil.h"
#include "sandbox/Text.h"
#include "support/FakeAudio.h"
#include "support/FakeSystem.h"
#include "support/TemporaryFolder.h"

#include <QImage>
#include <QTcpSocket>
#include <QUrl>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brelvan::sandbox {
namespace {

using namespace testing;

constexpr std::string_view TABLE_WITH_ONE_BOT = "4";

/// The game's port is fixed, so tests that run side by side each need an address of their own.
std::string hostOfThisProcess() {
    const auto number = static_cast<quint32>(QCoreApplication::applicationPid());
    // Sets the top byte to 127 and bit 23, then puts the process id below them. Linux process ids
    // fit in 22 bits, so they cannot disturb either: process 1234 gets 127.128.4.210.
    return QHostAddress(127U << 24 | 1U << 23 | number).toString().toStdString();
}

/// A listening sandbox, and the client's own network code set up from the file that it wrote.
struct ServerTest : Test {
    Configuration writeAndReadConfig() {
        server.writeConfig(QString::fromStdString(folder.path("config.json")));
        Configuration configuration = readConfiguration(folder.path("config.json"));
        // Keeps what the client stores inside the temporary folder, so that runs do not share it.
        configuration.storage = folder.path("storage");
        return configuration;
    }

    std::string fetch(const HttpRequest& request) {
        std::optional<HttpReply> reply;
        // The reply is declared before the call, so it outlives the callback that writes into it.
        const auto call = device().network.load(request, [&](const HttpReply& received) { reply = received; });
        EXPECT_TRUE(runUntil([&] { return reply.has_value(); }));
        // A failed expectation does not end the function, so value() is what stops a request that
        // was never answered, by throwing.
        EXPECT_TRUE(reply.value().isOk) << request.url << ": " << reply->error;
        return reply->body;
    }

    nlohmann::json logIn() {
        return nlohmann::json::parse(
            fetch({.url = config.webSecure + "/ver2/public/mobilelogin",
                   .variables = {{"uid", config.player.id}, {"access_token", config.player.token}}}));
    }

    // The order of these members matters. The configuration is made by a function that uses the
    // folder and the server, and the host is built from the four members before it. Destruction
    // runs the other way, so the host goes first and the folder last.
    TemporaryFolder folder;
    Server server{{.isFast = true, .host = hostOfThisProcess()}};
    Configuration config = writeAndReadConfig();
    ClipLibrary library{std::vector<AssetFile>()};
    FakeAudio audio;
    FakeSystem system;
    QtHost host{config, library, {1024, 600}, audio, system};
};

TEST_F(ServerTest, TheClientsProtocolLogsInSitsDownAndPlaysAHandOverASocket) {
    const nlohmann::json user = logIn().at("user");
    // Holds the doubled bar that separates fields on the wire, letters beyond ASCII, and a
    // character that needs two UTF-16 units.
    const std::string greeting = "Grüße || привет,, 🃏";
    GameProtocol protocol;
    Subscriptions subscriptions;
    UserVOPtr me;
    TextList myCards, board, chat;
    SeatList<TextList> shownCards;
    int loginCount = 0;
    double pot = 0, won = 0;
    bool isHandOver = false;

    subscriptions.add(protocol.connectSignal(), [&] {
        protocol.authorize(user.at("userid").get<std::string>(), user.at("sessionID").get<std::string>());
    });
    subscriptions.add(protocol.authorizeResultSignal(), [&](bool, const UserVOPtr& record) {
        me = record;
        ++loginCount;
    });
    // Sitting down and chatting need a table, so they wait for the server's word that it was
    // joined.
    subscriptions.add(protocol.joinedToTableSignal(), [&](const JoinedTableVOPtr& table) {
        protocol.getTableInfo(table->tableId());
        protocol.buyAndSitAtTable(table->tableId(), "0", "10000", false);
        protocol.sendChatMessage(greeting);
    });
    subscriptions.add(protocol.addChatMessageSignal(),
                      [&](const std::string&, const std::string& line) { chat.push_back(line); });
    subscriptions.add(protocol.showUserCardsSignal(), [&](int, const TextList& cards) {
        myCards = cards;
        protocol.setSitOut(true); // makes this hand the only one
    });
    subscriptions.add(protocol.showTableCardsSignal(), [&](const TextList& cards) { board = cards; });
    subscriptions.add(protocol.openUserCardsSignal(), [&](const SeatList<TextList>& cards) { shownCards = cards; });
    // The player checks when that is free and calls otherwise, so this side never folds or raises.
    subscriptions.add(protocol.showBidButtonsSignal(), [&](int state) {
        if (state == BidButtonsState::ALLIN_CHECK_RAISE_FOLD)
            protocol.check();
        else if (state == BidButtonsState::ALLIN_CALL_RAISE_FOLD || state == BidButtonsState::ALLIN_FOLD)
            protocol.call();
    });
    subscriptions.add(protocol.transferChipsToCenterSignal(),
                      [&](const std::string& chips) { pot += toNumber(chips); });
    // Only winnings of seat 0 count, the seat that the player asked for when buying in.
    subscriptions.add(protocol.transferChipsToWinnerSignal(),
                      [&](int seat, const std::string& chips) { won += seat == 0 ? toNumber(chips) : 0; });
    // A reset that comes before the player has been dealt cards does not count as the end of a
    // hand.
    subscriptions.add(protocol.resetGameSignal(), [&] { isHandOver = !myCards.empty(); });

    protocol.initialize(config.gameHost, GAME_PORT);
    protocol.connect();
    // Must stop the test on failure, since the lines below read through the pointer.
    ASSERT_TRUE(runUntil([&] { return me != nullptr; }));
    EXPECT_EQ(me->userName(), config.player.name);
    // Copied now, because the second login replaces the record.
    const double balance = me->userCredit();

    protocol.joinToTable(TABLE_WITH_ONE_BOT);
    ASSERT_TRUE(runUntil([&] { return isHandOver; }));
    EXPECT_THAT(chat, Contains(greeting));
    EXPECT_THAT(board, SizeIs(5));
    EXPECT_EQ(shownCards.at(0), myCards);

    protocol.gotoLobby();
    // Going back to the lobby brings a second login result, which carries the balance after the
    // hand.
    ASSERT_TRUE(runUntil([&] { return loginCount == 2; }));
    EXPECT_GT(pot, 0);
    // Both players staked the same, so half the pot was the player's. With a pot of 400, a win
    // leaves the balance 200 higher and a loss 200 lower.
    EXPECT_EQ(me->userCredit(), balance - pot / 2 + won);
}

TEST_F(ServerTest, EveryGiftAndPlayerHasAPicture) {
    const auto listed = [&](const std::string& query) {
        // The list follows an equals sign and is parted by bars. The same address gives the
        // categories, or the files of one category when asked with a query.
        return split(split(fetch({config.webSecure + "/resources/gifts/index.php" + query}), "=").at(1), "|");
    };
    std::vector<std::string> addresses;
    for (const std::string& category : listed("")) {
        for (const std::string& file : listed("?category=" + category))
            addresses.push_back(config.webPlain + "/resources/gifts/" + category + "/" + file);
    }
    EXPECT_GE(addresses.size(), 12U);
    for (const std::string& entry : split(logIn().at("leaderBoards").at("leadersWorld").get<std::string>(), ";"))
        addresses.push_back(split(entry, "|").at(1));

    for (const std::string& address : addresses) {
        // An answer that arrives is not enough: it has to decode as PNG and show some colour,
        // which rules out a blank or grey picture.
        const QImage image = QImage::fromData(QByteArray::fromStdString(fetch({address + "?type=large"})), "PNG");
        EXPECT_TRUE(!image.isNull() && !image.allGray()) << address;
    }
}

TEST_F(ServerTest, GarbageOnAnyPortEndsOnlyThatConnection) {
    for (const int port :
         {int{GAME_PORT}, QUrl(config.webPlain.c_str()).port(), QUrl(config.webSecure.c_str()).port()}) {
        QTcpSocket socket;
        socket.connectToHost(config.gameHost.c_str(), port);
        ASSERT_TRUE(socket.waitForConnected());
        // The length is given because the text contains a NUL. That NUL ends a message on the game
        // port, and the empty line ends the head of a web request, so neither kind of server is
        // left waiting for more.
        socket.write(QByteArray("nonsense\0\r\n\r\n", 13));
        EXPECT_TRUE(runUntil([&] { return socket.state() == QTcpSocket::UnconnectedState; })) << port;
    }
    // The server still has to log a player in and accept a purchase after all three bad
    // connections.
    logIn();
    EXPECT_EQ(fetch({config.webSecure + "/iospurchases/credit.php",
                     HttpRequest::Method::Post,
                     {{"receipt", "eC5icmVsdmFuLjI="}, {"userid", config.player.id}, {"identifier", "1"}}}),
              "OK");
}

TEST_F(ServerTest, RefusesAPortInUseAndAHostBeyondThisMachine) {
    // The fixture's server already holds the game port on this host.
    EXPECT_THAT([&] { Server({.host = config.gameHost}); }, ThrowsMessage<std::runtime_error>(HasSubstr(":2500")));
    EXPECT_THAT([] { Server({.host = "0.0.0.0"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("loopback")));
}

} // namespace
} // namespace brelvan::sandbox
