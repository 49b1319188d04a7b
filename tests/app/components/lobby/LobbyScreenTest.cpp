/*
 * Runs the lobby as a player would see it, by tapping named controls and feeding server messages,
 * and checks texts, popups, drawers and the way to other screens. The fixture has already opened
 * the lobby once when a test begins, and the requests of that entry are still waiting to be taken.
 * Where an animation is involved, a test waits for PAUSE before it looks at the result.
 */
#include "app/components/lobby/LobbyFixture.h"

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LobbyScreenTest = LobbyFixture;

TEST_F(LobbyScreenTest, GreetsThePlayerAndFollowsTheBalance) {
    EXPECT_EQ(app.text("screen.welcomePanel.welcomeText"), "Welcome Tess");
    EXPECT_EQ(app.text("screen.welcomePanel.balanceText"), "$10,000,000");

    UserVO richer = AppFixture::user();
    // A one with sixteen zeros, far beyond 32 bits: the balance must show all its digits, neither
    // rounded nor shortened.
    richer.credit = "10000000000000000";
    richer.avatar = "https://pictures.test/new.png";
    app.receive("58||" + AppFixture::record(richer) + "||");
    EXPECT_EQ(app.text("screen.welcomePanel.balanceText"), "$10,000,000,000,000,000");
    // The changed picture address must lead to a new request, which is therefore the latest one.
    EXPECT_EQ(app.network.requests.back()->url, richer.avatar);

    // A refused login takes the user away, and the name and the balance must go too.
    app.receive("1||refused||");
    EXPECT_EQ(app.text("screen.welcomePanel.welcomeText"), "Welcome ");
    EXPECT_EQ(app.text("screen.welcomePanel.balanceText"), "");
}

TEST_F(LobbyScreenTest, ThePlayersPictureFillsItsFrameWhateverItsSize) {
    // One picture is small and square, the other large and wide. Both must end up as high as the
    // frame and centred in it. The width is not checked, since the wide one keeps a different
    // shape.
    for (const Point size : {Point{20, 20}, Point{900, 600}}) {
        UserVO user = AppFixture::user();
        // The size in the address gives each round a request of its own to answer.
        user.avatar = "https://pictures.test/" + std::to_string(size.x);
        app.receive("58||" + AppFixture::record(user) + "||");
        app.network.request(user.avatar).respond(FakePictureDecoder::picture(size.x, size.y));
        app.settle();

        const Rect frame = app.find("screen.welcomePanel.userImage.pictureBox").globalBounds();
        // The loaded picture is taken to be the last child, the one on top.
        const Rect picture = app.find<MovieClip>("screen.welcomePanel.userImage").children().back()->globalBounds();
        EXPECT_NEAR(picture.height, frame.height, 0.01);
        EXPECT_NEAR(picture.center().x, frame.center().x, 0.01);
    }
}

TEST_F(LobbyScreenTest, PlayNowLeadsToTheTableUnlessTheJoinIsRefused) {
    app.takeRequests();
    app.tap(LIST + "playNowButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("47||"));

    // The refusal must leave the player in the lobby, and a table joined afterwards must still
    // open with no popup left over it.
    app.receive("8||NG||");
    EXPECT_EQ(app.screenId(), "lobby");
    app.key(KeyCode::BACK);
    app.joinTable();
    EXPECT_EQ(app.screenId(), "game");
    EXPECT_THAT(app.popups(), IsEmpty());
}

TEST(LobbyScreen, ButtonsOpenTheirPopups) {
    const std::pair<std::string, std::string> cases[] = {
        {"settingsButton", "settingsPopup"},
        {"tableListPanel.createRoomButton", "privateRoomPopup"},
        {"welcomePanel.getChipsNowButton", "buyChipsPopup"},
    };
    for (const auto& [button, popup] : cases) {
        // A new client for each button, so that the popup of one case cannot cover the button of
        // the next.
        AppFixture app;
        app.openLobby();
        app.tap("screen." + button);
        EXPECT_THAT(app.popups(), ElementsAre(popup)) << button;
    }
}

TEST_F(LobbyScreenTest, ALogoutLeadsToTheLoginScreen) {
    app.model.setCurrentCasinoIndex(0, false);
    EXPECT_EQ(app.screenId(), "preloader");
}

TEST_F(LobbyScreenTest, EverySecondVisitShowsAnInterstitialAndNoVisitLeavesListenersBehind) {
    app.advance(PAUSE);
    const std::size_t listeners = SignalBase::liveListenerCount();
    // The fixture made the first visit, so the rounds are visits two, three and four.
    // Interstitials come on the second and the fourth, which gives the totals 1, 1 and 2.
    for (const std::size_t expected : {1, 1, 2}) {
        leaveAndReturn();
        EXPECT_EQ(app.interstitials, std::vector<std::string>(expected, "Main Menu"));
    }
    // The same wait as before the first count, so that short-lived listeners do not blur the
    // comparison.
    app.advance(PAUSE);
    EXPECT_EQ(SignalBase::liveListenerCount(), listeners);
}

TEST_F(LobbyScreenTest, DrawersOpenOnTheirHandlesAndCloseOnTheirButtons) {
    const std::pair<std::string, std::string> drawers[] = {{"screen.buddiePanel", ".buddiePanel_mc"},
                                                           {"screen.miniTableViewer", ".panel_mc.mc"}};
    for (const auto& [drawer, panel] : drawers) {
        // The drawer is closed by its button in the first round and by its handle in the second.
        // The check at the top of a round also proves that the closing before it worked, and the
        // one after the loop covers the last.
        for (const std::string& closer : {panel + ".closeButton", std::string(".hitArea_mc")}) {
            EXPECT_FALSE(app.isShown(drawer + panel));
            app.tap(drawer + ".hitArea_mc");
            app.advance(PAUSE);
            EXPECT_TRUE(app.isShown(drawer + panel));
            app.tap(drawer + closer);
            app.advance(PAUSE);
        }
        EXPECT_FALSE(app.isShown(drawer + panel));
    }
}

TEST_F(LobbyScreenTest, ThePromotionsAndTheIdleButtonsStayHidden) {
    EXPECT_FALSE(app.isShown("screen.leftPanel"));
    EXPECT_FALSE(app.isShown(LIST + "tableTopPanel.normalRadioButton"));
    EXPECT_FALSE(app.isShown(LIST + "tableTopPanel.fastRadioButton"));
    for (int second = 0; second < 30; ++second) {
        // ASSERT ends the test at the first failure, where EXPECT could report the same panel for
        // up to thirty seconds in a row.
        ASSERT_FALSE(app.isShown("screen.adsPanel"));
        ASSERT_FALSE(app.isShown("screen.inviteFriendsPanel"));
        app.advance(1000);
    }
    EXPECT_THAT(app.popups(), IsEmpty());
}

} // namespace
} // namespace brelvan
