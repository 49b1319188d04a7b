#include "app/components/CasinoPreloaderScreen.h"

#include "app/support/AppFixture.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/utils/log/Logger.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char BUTTON[] = "screen.preloader.facebookLogin";
constexpr char STATUS[] = "screen.preloader.reasText";
constexpr char WEB_LOGIN[] = "/mobilelogin";
constexpr Milliseconds A_LONG_TIME = 60'000;

// Completes the last step: the socket opens and the server answers with the player's record. The
// preloader must already have its web login reply, or there is no connection to accept.
void acceptLogin(AppFixture& app) {
    app.server.accept();
    app.receive("2||" + app.record(app.user()) + "||");
}

void logOut(AppFixture& app) {
    app.socialLogin.logOut();
    // Cleared before the index is set, since a casino change otherwise logs in again by itself.
    // Setting the index to its present value then just leads back to the preloader.
    CasinoPreloaderScreen::reload_casino = false;
    app.model.setCurrentCasinoIndex(app.model.currentCasinoIndex(), false);
    app.settle();
}

void expectATapToSignIn(AppFixture& app) {
    // ASSERT leaves only this helper, not the test that calls it; it keeps signIn() from running
    // on the wrong screen.
    ASSERT_EQ(app.screenId(), "preloader");
    app.signIn();
    EXPECT_EQ(app.screenId(), "start");
}

TEST(CasinoPreloaderScreen, LeadsFromATapToTheStartScreen) {
    TestOptions options;
    // The spaces, ampersands and equals sign would break the query strings unless encoded: "B&B"
    // has to arrive as B%26B.
    options.configuration.player = {.id = "42", .name = "Ann B&B Lee", .token = "a&b=c"};
    AppFixture app(options);
    EXPECT_FALSE(app.main.topBar.viewObject()->visible());

    app.tap(BUTTON);
    EXPECT_EQ(app.socialLogin.applicationId(), "1234567890123456");
    EXPECT_FALSE(app.isShown(BUTTON));
    EXPECT_EQ(app.text(STATUS), "Get information");
    EXPECT_EQ(MainConstants::SUPPORT_URL,
              "http://support.test/support/open.php?kind=2&name=42%20Ann%20B%26B%20Lee&email=");
    EXPECT_EQ(app.network.request(WEB_LOGIN).url,
              "https://web.test/ver2/public/mobilelogin?uid=42&access_token=a%26b%3Dc&message_hash=");

    // This number is above 2 to the power of 53, where a double can no longer hold each integer,
    // and would turn into 10000000000000000. The login request below must carry every digit.
    app.network.request(WEB_LOGIN).respond(R"({"user": {"userid": 10000000000000001, "sessionID": "secret"}})");
    EXPECT_EQ(app.text(STATUS), "Connecting to Las Vegas");
    // The dialog is up while the connection is being made and has to be gone after the login.
    EXPECT_THAT(app.popups(), ElementsAre("reconnectionDialog"));
    EXPECT_EQ(app.server.connection().host, "game.test");
    EXPECT_EQ(app.server.connection().port, 2500);

    acceptLogin(app);
    EXPECT_THAT(app.takeRequests(), ElementsAre("1||10000000000000001||secret||"));
    EXPECT_EQ(app.screenId(), "start");
    EXPECT_THAT(app.popups(), IsEmpty());
    EXPECT_TRUE(app.main.topBar.viewObject()->visible());
}

TEST(CasinoPreloaderScreen, KeepsTheLeaderboardsThatALaterReplyLacks) {
    AppFixture app;
    app.signIn(app.user(), R"({"user": {"userid": "7", "sessionID": "s"}, "welcomemessage": "Hello;there",
        "leaderBoards": {"leadersWorld": "w", "leadersCountry": "c", "leadersFriends": "f"}})");
    // Only the part before the semicolon is kept.
    EXPECT_EQ(MainConstants::welcomeMessage, "Hello");

    logOut(app);
    // A leaderboard given as a number leaves the earlier one in place, while a welcome message
    // that is not text drops the old greeting.
    app.signIn(app.user(), R"({"user": {"userid": "7", "sessionID": "s"}, "welcomemessage": ["x"],
        "leaderBoards": {"leadersWorld": "w2", "leadersCountry": "", "leadersFriends": 5}})");
    EXPECT_EQ(MainConstants::welcomeMessage, "");
    EXPECT_EQ(MainConstants::worldLeaderboard, "w2");
    EXPECT_EQ(MainConstants::countryLeaderboard, "c");
    EXPECT_EQ(MainConstants::friendsLeaderboard, "f");
}

TEST(CasinoPreloaderScreen, OffersTheButtonAgainWhenTheSocialLoginFails) {
    using Faults = StandInSocialLogin::Faults;
    // Covers a login that is unsupported, cancelled or failing, then a profile request that fails,
    // is cut off, reports an error or has an id of the wrong type. None may get as far as the web
    // login.
    for (const Faults& faults :
         {Faults{.isUnsupported = true}, Faults{.loginCancelled = true}, Faults{.loginFails = true},
          Faults{.graphFails = true}, Faults{.graphReply = ""}, Faults{.graphReply = "[1"},
          Faults{.graphReply = R"({"error": {"code": 190}})"}, Faults{.graphReply = R"({"id": {}})"}}) {
        SCOPED_TRACE(faults.graphReply.value_or(""));
        AppFixture app;
        app.socialLogin.faults = faults;
        app.tap(BUTTON);
        EXPECT_THAT(app.network.pending(WEB_LOGIN), IsEmpty());

        // The same application goes on without its faults, so anything left over from the failed
        // attempt would show here.
        app.socialLogin.faults = {};
        expectATapToSignIn(app);
    }
}

TEST(CasinoPreloaderScreen, OffersTheButtonAgainWhenTheWebLoginGivesNoAccount) {
    struct Case {
        std::optional<std::string> reply;
        bool isConnectionError;
        bool staysSignedIn;
    };
    // There are three outcomes. A failed request, or a reply that is not a JSON object, is a
    // connection error and keeps the social login. An object without a usable session ends the
    // social login. A session without a usable player id keeps it but reports no connection error.
    // The long row of brackets would exhaust the stack of a parser that recursed without a limit,
    // and has to end as an ordinary bad reply.
    const Case cases[] = {{std::nullopt, true, true},
                          {"", true, true},
                          {"maintenance", true, true},
                          {"<html>502</html>", true, true},
                          {R"(["user"])", true, true},
                          {R"({"user": {"sessionID": "s", "userid": "7")", true, true},
                          {std::string(100'000, '['), true, true},
                          {"{}", false, false},
                          {R"({"user": "7", "leaderBoards": []})", false, false},
                          {R"({"user": {"userid": "7", "sessionID": null}})", false, false},
                          {R"({"user": {"sessionID": "s"}})", false, true},
                          {R"({"user": {"sessionID": "s", "userid": true}})", false, true}};
    for (const Case& failure : cases) {
        // Cut to 60 characters, so that the reply of 100,000 brackets does not flood a failure
        // message.
        SCOPED_TRACE(failure.reply.value_or("no reply").substr(0, 60));
        AppFixture app;
        app.tap(BUTTON);
        FakeRequest& request = app.network.request(WEB_LOGIN);
        failure.reply ? request.respond(*failure.reply) : request.fail();
        app.settle();

        EXPECT_EQ(app.text(STATUS) == "Connection error", failure.isConnectionError);
        EXPECT_EQ(app.socialLogin.isAuthenticated(), failure.staysSignedIn);
        EXPECT_THAT(app.network.sockets, IsEmpty());
        expectATapToSignIn(app);
    }
}

TEST(CasinoPreloaderScreen, EndsAtTheNoticeDuringMaintenanceAndForABannedPlayer) {
    // These bare words count only in capitals: the test above sends "maintenance" in small letters
    // and expects a connection error.
    for (const char* reply : {"MAINTENANCE", "BANNED"}) {
        AppFixture app;
        const Rect screen{0, 0, 1024, 600};
        // The notice exists from the start but lies outside the screen, so being shown means being
        // moved in.
        EXPECT_FALSE(screen.intersects(app.find("screen.maintenance").globalBounds()));
        app.tap(BUTTON);
        app.network.request(WEB_LOGIN).respond(reply);
        EXPECT_TRUE(screen.contains(app.find("screen.maintenance").globalBounds().center()));
        EXPECT_FALSE(app.isShown(BUTTON));
        EXPECT_THAT(app.network.sockets, IsEmpty());
    }
}

TEST(CasinoPreloaderScreen, StaysAndStopsTryingWhenTheGameServerRefusesTheLogin) {
    AppFixture app;
    app.tap(BUTTON);
    app.network.request(WEB_LOGIN).respond(AppFixture::LOGIN_REPLY);
    app.server.accept();
    app.receive("1||Wrong password||");
    // Leaves time for a retry that must not come: the connect count has to remain 1.
    app.advance(A_LONG_TIME);

    EXPECT_EQ(app.text(STATUS), "Connection failed");
    EXPECT_EQ(app.server.connection().state, FakeConnection::State::Closed);
    EXPECT_EQ(app.server.connection().connectCount, 1);
    expectATapToSignIn(app);
}

TEST(CasinoPreloaderScreen, ReportsAnUnreachableServerAndGetsInOnceItIsBack) {
    AppFixture app;
    app.tap(BUTTON);
    app.network.request(WEB_LOGIN).respond(AppFixture::LOGIN_REPLY);
    app.server.refuse();
    EXPECT_EQ(app.text(STATUS), "Connection failed");
    // Closing the dialog only hides it; the retry goes on, and the server's acceptance after the
    // next interval leads in without another tap.
    app.tap("reconnectionDialog.closeButton");
    EXPECT_THAT(app.popups(), IsEmpty());

    app.advance(SocketRequester::reconnectInterval);
    acceptLogin(app);
    EXPECT_EQ(app.screenId(), "start");
}

TEST(CasinoPreloaderScreen, ACasinoChangeLogsInAgainOnANewSocketWithoutATap) {
    AppFixture app;
    app.signIn();
    // Taken before the change, because connection() is asked for the new socket afterwards.
    const FakeConnection& oldConnection = app.server.connection();

    app.model.setCurrentCasinoIndex(0);
    EXPECT_EQ(oldConnection.state, FakeConnection::State::Freed);
    EXPECT_EQ(app.text(STATUS), "Connecting to Las Vegas");
    EXPECT_FALSE(app.isShown(BUTTON));

    acceptLogin(app);
    // The session from the first login is sent again on the new socket.
    EXPECT_THAT(app.takeRequests(), ElementsAre("1||77||test-session||"));
    EXPECT_EQ(app.screenId(), "start");
}

TEST(CasinoPreloaderScreen, ACasinoThatCannotBeReachedIsNoDeadEnd) {
    for (const bool isRefused : {true, false}) {
        AppFixture app;
        app.signIn();
        app.model.setCurrentCasinoIndex(0);
        EXPECT_FALSE(app.isShown(BUTTON));
        // The casino fails in two ways: it refuses the connection, or it accepts and drops it
        // before answering the login. In both, closing the dialog has to bring back a working
        // button.
        if (isRefused) {
            app.server.refuse();
        } else {
            app.server.accept();
            app.server.drop();
        }
        app.tap("reconnectionDialog.closeButton");
        expectATapToSignIn(app);
    }
}

TEST(CasinoPreloaderScreen, ALogoutFromATableStaysOfflineAndTheNextLoginLeavesTheStoreShut) {
    AppFixture app;
    app.joinTable();
    app.tap("screen.settingsButton");
    app.tap("settingsPopup.logoutFacebook");
    // A reconnect still pending from the table would open the connection or a popup within this
    // time.
    app.advance(A_LONG_TIME);
    EXPECT_EQ(app.server.connection().state, FakeConnection::State::Closed);
    EXPECT_THAT(app.popups(), IsEmpty());

    app.tap(BUTTON);
    app.network.request(WEB_LOGIN).respond(AppFixture::LOGIN_REPLY);
    app.settle();
    // The connection dialog has to be the only popup; a store opened by this login would be a
    // second entry.
    EXPECT_THAT(app.popups(), ElementsAre("reconnectionDialog"));
}

TEST(CasinoPreloaderScreen, ALogoutEndsTheSessionAlsoBetweenTwoReconnects) {
    for (const bool isConnected : {true, false}) {
        AppFixture app;
        app.signIn();
        // Dropping the connection first places the logout between the loss and the next attempt,
        // whose timer must not revive the session. The status text is checked only when there was
        // a connection to end.
        if (!isConnected)
            app.server.drop();
        logOut(app);
        if (isConnected) {
            EXPECT_EQ(app.text(STATUS), "Disconnect from server");
        }

        app.advance(A_LONG_TIME);
        EXPECT_EQ(app.server.connection().state, FakeConnection::State::Closed);
        expectATapToSignIn(app);
    }
}

TEST(CasinoPreloaderScreen, PassingThroughRebuildsAScreenOnTheSameConnection) {
    AppFixture app;
    app.signIn();
    const auto oldView = app.lookUp("screen");

    // The view has to be a new one although the player stays connected, and the protocol has to be
    // marked as reconnecting.
    CasinoPreloaderScreen::passThroughTo("start");
    EXPECT_EQ(app.screenId(), "start");
    EXPECT_NE(app.lookUp("screen"), oldView);
    EXPECT_TRUE(app.protocolModel.isConnected());
    EXPECT_TRUE(app.protocolModel.gameProtocol().isReconnect);

    // A logout must still disconnect after the passage, so the session has to remain under the
    // control of the screens.
    logOut(app);
    EXPECT_FALSE(app.protocolModel.isConnected());
}

TEST(CasinoPreloaderScreen, IgnoresWhatArrivesAfterItHasGone) {
    AppFixture app;
    app.tap(BUTTON);
    FakeRequest& request = app.network.request(WEB_LOGIN);
    // Replaces the preloader while its web request is still open. The late reply and the social
    // login's late answers must then start neither another request nor a socket.
    app.managers().screenManager()->show("start");

    request.respond(AppFixture::LOGIN_REPLY);
    app.socialLogin.authenticate({});
    app.socialLogin.requestGraph("me");
    app.settle();
    EXPECT_THAT(app.network.pending(WEB_LOGIN), IsEmpty());
    EXPECT_THAT(app.network.sockets, IsEmpty());
}

TEST(CasinoPreloaderScreen, LogsNeitherTokenNorPasswordEvenWithLoggingOn) {
    AppFixture app;
    Logger::isEnabled = true;
    Logger::iLogLevel = Logger::NONE;
    app.tap(BUTTON);
    // The first web login fails and the second succeeds, so the log covers both paths.
    app.network.request(WEB_LOGIN).fail();
    app.signIn();

    // Proves that status lines were traced at all; with an empty log, the two checks below would
    // pass without testing anything.
    EXPECT_THAT(app.system.traces, Contains(HasSubstr("status: Connecting to Las Vegas")));
    EXPECT_THAT(app.system.traces, Each(Not(HasSubstr(app.configuration.player.token))));
    EXPECT_THAT(app.system.traces, Each(Not(HasSubstr(AppFixture::SESSION_ID))));
}

} // namespace
} // namespace brelvan
