/*
 * Drives the start screen through a simulated app: taps, swipes and server messages go in, and the
 * tests read back texts, visibility, the current screen and the requests sent. Each test signs in
 * on a fixture of its own before it touches the screen. Server messages and requests are strings
 * in which "||" ends each field and the first field is a code. The last three tests concern the
 * casino selector, whose state is read from its position.
 */
#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char INDICATOR[] = "screen.userPanel.casino01";

// An x of exactly 0 counts as open and any other position as closed, so a selector that is still
// sliding would read as closed.
bool isSelectorOpen() {
    return AppFixture::find("screen.selectCasino").x() == 0;
}

TEST(StartScreen, ShowsThePlayerAndFollowsTheirBalance) {
    AppFixture app;
    app.signIn();
    EXPECT_EQ(app.text("screen.userPanel.userNameText"), "Tess");
    EXPECT_EQ(app.text("screen.userPanel.balanceText"), "$10,000,000");

    app.network.request("pictures.test/77/picture").respond(FakePictureDecoder::picture(200, 200));
    app.settle();
    EXPECT_FALSE(app.isShown("screen.userPanel.userImage.defaultPic"));
    EXPECT_DOUBLE_EQ(app.find("screen.userPanel.userImage").width(), 78);

    app.receive("1||Session expired||");
    EXPECT_FALSE(app.isShown("screen.userPanel"));

    // This balance lies above 2^53, where a double can no longer hold each whole number:
    // 10000000000000001 would become 10000000000000000 and the last digit shown would be 0.
    UserVO richer = app.user();
    richer.credit = "10000000000000001";
    app.receive("58||" + app.record(richer) + "||");
    EXPECT_TRUE(app.isShown("screen.userPanel"));
    EXPECT_EQ(app.text("screen.userPanel.balanceText"), "$10,000,000,000,000,001");
}

TEST(StartScreen, PlayNowLeadsToTheTableOnlyWhenTheServerConfirms) {
    AppFixture app;
    app.signIn();
    app.tap("screen.playNowButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("47||"));

    app.key(KeyCode::BACK);
    app.receive("8||NG||");
    EXPECT_EQ(app.screenId(), "start");
    EXPECT_THAT(app.popups(), ElementsAre("closeDialog"));

    // The refusal left the start screen and one dialog in place; a successful join both changes
    // the screen and removes that dialog.
    app.joinTable();
    EXPECT_EQ(app.screenId(), "game");
    EXPECT_THAT(app.popups(), IsEmpty());
}

TEST(StartScreen, OpensTheSupportPageAndTheLobby) {
    AppFixture app;
    app.signIn();
    app.tap("screen.bottomPanel.supportButton");
    // Spaces in the name value arrive as %20, and the email parameter is still sent when it has no
    // value.
    EXPECT_THAT(app.system.openedPages,
                ElementsAre("http://support.test/support/open.php?kind=2&name=1000001%20Test%20Player&email="));
    app.tap("screen.lobbyButton");
    EXPECT_EQ(app.screenId(), "lobby");
}

TEST(StartScreen, TheSelectorClosesOnASecondTapAndOnALongSwipe) {
    AppFixture app;
    app.signIn();
    EXPECT_FALSE(isSelectorOpen());
    app.tap(INDICATOR);
    EXPECT_TRUE(isSelectorOpen());
    app.tap(INDICATOR);
    EXPECT_FALSE(isSelectorOpen());

    app.tap(INDICATOR);
    const Point aboveTheCards{300, 150};
    app.drag(aboveTheCards, {100, 0});
    EXPECT_TRUE(isSelectorOpen());
    // This drag begins on a casino card. The screen and request checks that follow show that the
    // swipe was not also taken as a tap on that card.
    app.drag(app.find("screen.selectCasino.casino03"), {-130, 0});
    EXPECT_FALSE(isSelectorOpen());
    EXPECT_EQ(app.screenId(), "start");
    EXPECT_THAT(app.takeRequests(), IsEmpty());
}

TEST(StartScreen, TheSelectorGivesItsHintOnceEvenAcrossRuns) {
    FakeStorage::Files files;
    for (const bool isFirstRun : {true, false}) {
        AppFixture app({.files = files});
        app.signIn();
        app.tap(INDICATOR);
        EXPECT_EQ(app.isShown("screen.selectCasino.hint"), isFirstRun);
        app.tap(INDICATOR);
        app.tap(INDICATOR);
        EXPECT_FALSE(app.isShown("screen.selectCasino.hint"));
        // The stored files are copied out before the fixture dies at the end of the pass, so the
        // second run starts with what the first one saved.
        files = app.storage.files;
    }
}

TEST(StartScreen, ChoosingACasinoReconnectsOnceHoweverOftenTheSelectorWasOpened) {
    AppFixture app;
    app.signIn();
    // Three taps open, close and open the selector again, which leaves it open for the choice. If
    // each opening added another listener to the cards, one choice would reconnect twice and the
    // socket count would exceed 2, the first connection plus the new one.
    for (int tap = 0; tap < 3; ++tap)
        app.tap(INDICATOR);
    app.tap("screen.selectCasino.casino03");

    EXPECT_EQ(app.screenId(), "preloader");
    EXPECT_EQ(app.network.sockets.size(), 2U);
    EXPECT_EQ(app.server.connection().port, 2500);
}

} // namespace
} // namespace brelvan
