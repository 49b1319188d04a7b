/*
 * Tests the session against a fake game server, with no screens: logIn() connects and delivers the
 * user, server.send() plays the server's messages, and takeRequests() returns what the session
 * sent since the last call. Signal handlers append short strings to events, so one comparison
 * covers which signals fired, in what order and how often. A missing entry matters as much as a
 * present one, since several calls are repeated to show that the repeat is silent.
 */
#include "app/model/ProtocolModel.h"

#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A session that no screen listens to.
class ProtocolModelTest : public testing::Test {
protected:
    // The session gets its model and login data before a test initializes it, because initialize()
    // without a model opens no socket.
    ProtocolModelTest() {
        model.setCurrentCasinoIndex(0);
        session.model = &model;
        session.userIdAuthorize = "77";
        session.passwordAuthorize = "secret";
    }

    // Leaves the session connected and authorized, with the login request already discarded.
    void logIn() {
        session.initialize();
        server.accept();
        server.send("2||" + AppFixture::record(AppFixture::user()) + "||");
        server.takeRequests();
    }

    void recordRowIds() {
        subscriptions.add(session.displayTableVOListChangeSignal(), [this](const ProtocolModel::TableListRows& rows) {
            std::string ids;
            for (const TableListRow& row : rows)
                ids += std::to_string(row.ID);
            events.push_back(ids);
        });
    }

    static std::string table(const std::string& id, const std::string& players, const std::string& seats) {
        return id + "||Room||" + players + "||" + seats + "||500||1000||20000||2000000||H||";
    }

    TestRuntime runtime;
    FakeGameServer server{runtime};
    MainModel model;
    ProtocolModel session;
    std::vector<std::string> events;
    Subscriptions subscriptions;
};

TEST_F(ProtocolModelTest, LogsInOnEveryConnectionAndAnnouncesEachStepOnce) {
    subscriptions.add(session.connectionChangeSignal(), [this](bool isConnecting, bool isConnected, bool isFailed) {
        // A lost connection sets none of the three flags and so reads as an empty string.
        events.push_back(std::string(isConnecting ? "connecting" : "") + (isConnected ? "connected" : "") +
                         (isFailed ? " failed" : ""));
    });
    subscriptions.add(session.currentUserVOChangeSignal(),
                      [this] { events.push_back("user " + session.currentUserId()); });
    subscriptions.add(session.authorizeSignal(), [this](bool isOk) { events.emplace_back(isOk ? "ok" : "refused"); });
    subscriptions.add(session.gotoLobbySignal(), [this] { events.emplace_back("lobby"); });
    subscriptions.add(session.afterLogin(), [this] { events.emplace_back("after"); });

    session.initialize();
    server.refuse();
    // Calling initialize() again after a refusal starts a second attempt.
    logIn();
    // Setting the user already held must not announce it again.
    session.setCurrentUserVO(session.currentUserVO());
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("connecting", "connecting failed", "connecting", "connected",
                                                       "user 77", "ok", "lobby", "after"));

    // After the interval the session reconnects by itself and sends the login again, still on its
    // first socket.
    server.drop();
    runtime.advance(SocketRequester::reconnectInterval);
    server.accept();
    EXPECT_THAT(server.takeRequests(), ElementsAre("1||77||secret||"));
    server.send("1||Session expired||");
    EXPECT_THAT(events, ElementsAre("", "connecting", "connected", "user ", "refused", "lobby", "after"));
    EXPECT_FALSE(session.isAuthorized());
    EXPECT_EQ(runtime.network.sockets.size(), 1U);
}

TEST_F(ProtocolModelTest, OpensNoSocketUntilItIsInitializedWithItsModel) {
    model.setCurrentCasinoIndex(0);
    session.model = nullptr;
    session.initialize();
    EXPECT_THAT(runtime.network.sockets, IsEmpty());

    session.model = &model;
    logIn();
    EXPECT_TRUE(session.isAuthorized());
}

TEST_F(ProtocolModelTest, OnlyAReloadMessageEndsTheConnectionAndThenForGood) {
    // Even with this flag set, the reload message has to stop the reconnecting.
    session.gameProtocol().isDontChangeReconnectFlag = true;
    logIn();
    server.send("49||Happy hour||0||");
    EXPECT_TRUE(session.isConnected());

    server.send("49||Signed in elsewhere||1||");
    runtime.advance(10 * SocketRequester::reconnectInterval);
    EXPECT_EQ(server.connection().state, FakeConnection::State::Closed);
}

TEST_F(ProtocolModelTest, GathersTheBatchesOfATableListIntoRows) {
    logIn();
    recordRowIds();
    server.send("3||");
    server.send("4||" + table("2", "3", "9") + table("1", "0", "9"));
    // An id that is no number becomes 0 and a repeated id stays a row of its own, which turns "21"
    // into "2102".
    server.send("4||" + table("x", "1", "9") + table("2", "3", "9"));
    EXPECT_EQ(session.displayTableVOList().front(), (TableListRow{2, "Room", "$500/$1K", "3/9", "$20K", "$2M"}));
    EXPECT_EQ(session.tableVOList()->size(), 4U);
    // This empties the four rows and announces ""; the first 3 message found nothing to empty and
    // stayed silent.
    server.send("3||");
    server.send("4||" + table("5", "3", "9"));

    session.setDisplayTableKind("S");
    // The repeat asks the server again, but the rows are already gone, so nothing is announced.
    session.setDisplayTableKind("S");
    EXPECT_THAT(events, ElementsAre("21", "2102", "", "5", ""));
    EXPECT_THAT(server.takeRequests(), ElementsAre("3||S||", "3||S||"));
}

TEST_F(ProtocolModelTest, FiltersTheHeldListAtOnceAndLaterBatchesToo) {
    logIn();
    server.send("4||" + table("1", "0", "9") + table("2", "8", "9") + table("3", "9", "9") + table("4", "1", "0"));
    recordRowIds();

    session.setIsHideEmptyTables(true);
    // Unlike the table kind, a filter set to the value it has neither announces nor asks again.
    session.setIsHideEmptyTables(true);
    // Full means at least as many players as seats, so 3 with 9/9 and 4 with 1/0 both go, which
    // leaves 2.
    session.setIsHideFullTables(true);
    // "many" counts as no players: 5 is hidden as empty here and returns once empty tables are
    // shown.
    server.send("4||" + table("5", "many", "9") + table("6", "2", "2") + table("7", "1", "2"));
    session.setIsHideEmptyTables(false);
    EXPECT_THAT(events, ElementsAre("234", "2", "27", "1257"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("3||", "3||", "3||"));
}

TEST_F(ProtocolModelTest, ShowsAndJoinsOnlyTheSelectedRoom) {
    logIn();
    subscriptions.add(session.showTableContentSignal(), [this](const std::optional<SeatList<UserVOPtr>>& users) {
        events.push_back(users ? users->back()->userName() : "none");
    });
    const auto sendPlayer = [this](const std::string& roomId, const std::string& name) {
        server.send("37||" + roomId + ",,H||2;" + AppFixture::record(AppFixture::user("9", name)) + "||");
    };

    session.joinSelectedTable("ace");
    session.setSelectedRoomIdToJoin("5");
    session.setSelectedRoomIdToJoin("5");
    sendPlayer("6", "Bo");
    sendPlayer("5", "Cy");
    session.joinSelectedTable("ace");
    session.setSelectedRoomIdToJoin("");
    // An empty room id matches the empty selection but must still be ignored.
    sendPlayer("", "Di");
    EXPECT_THAT(events, ElementsAre("none", "Cy", "none"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("17x||5||", "5||5||ace||"));
}

TEST_F(ProtocolModelTest, ARefusedJoinKeepsTheJoinedTableAndBeforeAnyJoinThereIsNoneToSitAt) {
    logIn();
    subscriptions.add(session.joinedTableVOChangeSignal(),
                      [this](const JoinedTableVOPtr& table) { events.push_back(table ? table->name : "none"); });
    // The first refusal comes before any join, so the two calls after it send nothing; after the
    // last one they still name table 5.
    for (const char* answer : {"8||NG||", "8||5||Golden Mile||", "8||NG||"}) {
        server.send(answer);
        session.getTableInfo();
        session.buyAndSitAtTable(3, "4000");
    }
    EXPECT_THAT(events, ElementsAre("Golden Mile"));
    EXPECT_EQ(session.joinedTableVO()->name, "Golden Mile");
    EXPECT_THAT(server.takeRequests(), ElementsAre("6||5||", "4||5||3||4000||0||", "6||5||", "4||5||3||4000||0||"));
}

TEST_F(ProtocolModelTest, KnowsWhoSitsWhereWhoseTurnItIsAndWhoIsMuted) {
    EXPECT_FALSE(session.isCurrentUserInTurn());
    logIn();
    subscriptions.add(session.userSeatChangeSignal(), [this](int seat, const std::string& userId, bool isSitted) {
        events.push_back(userId + (isSitted ? " takes " : " leaves ") + std::to_string(seat));
    });

    session.setUserIdByPlaceIndex(4, "9");
    EXPECT_FALSE(session.isUserSitted());
    session.setUserIdByPlaceIndex(2, "77");
    EXPECT_TRUE(session.isUserSitted());
    // Seats outside the table must be taken without failing. Seat 2 comes last so that the turn is
    // the user's when the seat is emptied below.
    for (const int seat : {4, -1, 2'000'000'000, 2}) {
        server.send("48||" + std::to_string(seat) + "||");
        EXPECT_EQ(session.isCurrentUserInTurn(), seat == 2);
    }
    session.setUserIdByPlaceIndex(2, std::nullopt);
    EXPECT_FALSE(session.isUserSitted());
    EXPECT_FALSE(session.isCurrentUserInTurn());
    EXPECT_THAT(events, ElementsAre("9 takes 4", "77 takes 2", "77 leaves 2"));

    // Muting twice needs one unmute, and the empty id must not mute the empty seat 2.
    for (const char* userId : {"9", "9", ""})
        session.muteUser(userId);
    EXPECT_TRUE(session.isUserMutedByPlaceIndex(4));
    EXPECT_FALSE(session.isUserMutedByPlaceIndex(2));
    session.unmuteUser("9");
    EXPECT_FALSE(session.isUserMutedByPlaceIndex(4));
}

} // namespace
} // namespace brelvan
