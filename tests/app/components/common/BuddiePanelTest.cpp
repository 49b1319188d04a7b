/*
 * Checks the friends panel from the HTTP request to the cards on screen: how a reply is parsed,
 * counted and shown, how a friend's table is joined, and how the row scrolls. The fixture opens
 * the lobby and its drawer, which leaves a request for the list pending. Each test answers that
 * request through reply() and gets further ones from the refresh button or by opening another
 * panel. Replies hold records parted by ";" with fields parted by "|".
 */
#include "app/components/common/BuddiePanel.h"

#include "app/support/AppFixture.h"
#include "framework/lite/utils/log/Logger.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

const std::string FRIENDS_URL = "/getdata/getfriendsonline_mobile.php";
const std::string PANEL = "screen.buddiePanel.buddiePanel_mc.";
const std::string CARDS = PANEL + "buddieContainer";

/// Ann plays at table 17 of this casino, Bo is offline, and Cy plays in a casino that the client does not know.
const std::string THREE_FRIENDS = "1|Ann|1116612;2|Bo|-1;;3|Cy|68037;";

class BuddiePanelTest : public testing::Test {
protected:
    BuddiePanelTest() {
        app.openLobby();
        // Requests sent on the way to the lobby are dropped here, so that a later takeRequests()
        // returns just what the test itself caused.
        app.takeRequests();
        app.tap("screen.buddiePanel.hitArea_mc");
        // The drawer needs time to slide in before its controls can be tapped where they come to
        // rest.
        app.advance(1000);
    }

    static std::string card(int index) { return CARDS + ".buddie" + std::to_string(index); }
    // Reads each child of the card container, so a card left over from an earlier reply would turn
    // up here as an extra name.
    static std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (const auto& view : AppFixture::find<DisplayContainer>(CARDS).children())
            shown.push_back(evalPath<TextField>(view, "buddieNameText")->text());
        return shown;
    }
    void reply(const std::string& body) const { app.network.request(FRIENDS_URL).respond(body); }

    AppFixture app;
};

TEST_F(BuddiePanelTest, ShowsACardForEachFriendAndCountsThoseOnline) {
    EXPECT_TRUE(app.isShown(PANEL + "emptyHint"));
    reply(THREE_FRIENDS);

    EXPECT_THAT(names(), ElementsAre("Ann", "Bo", "Cy"));
    EXPECT_FALSE(app.isShown(PANEL + "emptyHint"));
    EXPECT_EQ(app.text(card(0) + ".tableNameText"), "Las Vegas id: 17");
    EXPECT_EQ(app.frame(card(0) + ".onlineLight"), 1);
    EXPECT_EQ(app.text(card(1) + ".tableNameText"), "N/A");
    EXPECT_EQ(app.frame(card(1) + ".onlineLight"), 2);
    EXPECT_FALSE(app.isShown(card(1) + ".joinButton"));
    EXPECT_EQ(app.find(card(2)).x(), 500);
    // Cy counts as online although his casino is unknown to the client, so Ann and Cy make 2.
    EXPECT_EQ(app.text(PANEL + "personCountText"), "( online 2)");
    EXPECT_EQ(app.text("screen.buddiePanel.personCountText"), "2");
    EXPECT_EQ(app.network.pending("/3/picture?type=large").size(), 1U);
}

TEST_F(BuddiePanelTest, JoinsOnlyAFriendInThisCasino) {
    reply(THREE_FRIENDS);
    app.tap(card(0) + ".joinButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("5||17||"));
    // Cy is online but elsewhere, so the tap brings up a message and sends nothing. The message
    // ends after the colon because the client has no name for that casino.
    app.tap(card(2) + ".joinButton");
    EXPECT_THAT(app.takeRequests(), IsEmpty());
    EXPECT_THAT(app.popups(), ElementsAre("messagePopup"));
    EXPECT_EQ(app.text("messagePopup.messageText"), "Your friend is connected to different casino: ");
}

TEST_F(BuddiePanelTest, AtATableJoiningAsksFirst) {
    app.joinTable();
    reply(THREE_FRIENDS);
    app.tap("screen.bottomPanel.buddiePanel.hitArea_mc");
    app.advance(1000);
    // Clears what joining and opening the drawer sent, so the next check proves that the tap on
    // its own sends nothing before the dialog is confirmed.
    app.takeRequests();

    app.tap("screen.bottomPanel.buddiePanel.panel_mc.buddieContainer.buddie0.joinButton");
    EXPECT_THAT(app.takeRequests(), IsEmpty());
    app.tap("leavingGameDialog.okButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("5||17||"));
}

TEST_F(BuddiePanelTest, OverlappingRepliesAreEachShownAndCardsAreReused) {
    // The request from opening the lobby is still unanswered, so this tap puts a second one beside
    // it and both replies below find a request to answer.
    app.tap(PANEL + "refreshButton");
    reply(THREE_FRIENDS);
    reply("4|Di|-1;5|Ed|199108");

    EXPECT_THAT(names(), ElementsAre("Di", "Ed"));
    // Card 0 showed Ann with a join button and now shows Di, who is offline. A reused card has to
    // take back what the previous friend turned on.
    EXPECT_FALSE(app.isShown(card(0) + ".joinButton"));
    app.tap(card(1) + ".joinButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("5||3||"));
}

TEST_F(BuddiePanelTest, UselessFailedAndLateRepliesChangeNothing) {
    reply(THREE_FRIENDS);
    // None of these bodies is a list: the first has separators but no records, the page contains a
    // ";" and so splits into pieces, and the last record lacks its third field. The names shown
    // must survive each of them, unlike an empty body, which means that there are no friends.
    for (const char* body : {";;", "<html>Bad gateway; try again</html>", "{\"error\": 1}", "1|Ann"}) {
        app.tap(PANEL + "refreshButton");
        reply(body);
        EXPECT_THAT(names(), ElementsAre("Ann", "Bo", "Cy")) << body;
    }
    app.tap(PANEL + "refreshButton");
    app.network.request(FRIENDS_URL).fail();
    EXPECT_THAT(names(), ElementsAre("Ann", "Bo", "Cy"));

    app.tap(PANEL + "refreshButton");
    FakeRequest& late = app.network.request(FRIENDS_URL);
    app.tap("screen.menuButton");
    // Leaving the lobby cancels the request, so no reply can reach a panel that is gone.
    EXPECT_FALSE(late.isPending());
}

TEST_F(BuddiePanelTest, AReplyThatNamesNobodyClearsTheList) {
    reply(THREE_FRIENDS);
    app.tap(PANEL + "refreshButton");
    reply("");
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_TRUE(app.isShown(PANEL + "emptyHint"));
    EXPECT_EQ(app.text(PANEL + "personCountText"), "( online 0)");
    EXPECT_EQ(app.text("screen.buddiePanel.personCountText"), "0");
}

TEST_F(BuddiePanelTest, SwipesTurnTheRowWithinItsEndsAndTheThumbGoesAlong) {
    // THREE_FRIENDS ends with ";", so two more records can simply be appended to make five.
    reply(THREE_FRIENDS + "4|Di|-1;5|Ed|-1");
    const DisplayObject& cards = app.find(CARDS);
    const DisplayObject& thumb = app.find(PANEL + "scrollBar.drag");
    const DisplayObject& rail = app.find(PANEL + "scrollBar.rail");
    const double start = cards.x();
    // Negative, because the row is wider than its window: it is the offset at which the right end
    // of the row meets the right edge of the window.
    const double farEnd = app.find(PANEL + "cardWindow").width() - cards.width();
    // How far each has gone of its way, from 0 at the first card to 1 at the last. While the cards glide the thumb
    // may be a frame behind them.
    const auto expectThumbWithCards = [&](double tolerance) {
        // The cards' offset and farEnd are both negative, so their quotient runs from 0 to 1 like
        // the thumb's. With a farEnd of -500, an offset of -250 would give 0.5, and the thumb
        // should stand halfway along its free rail.
        EXPECT_NEAR((thumb.x() - rail.x()) / (rail.width() - thumb.width()), (cards.x() - start) / farEnd, tolerance);
    };

    // Each pair holds a swipe direction and the offset expected after it. The first swipe pushes
    // against the near end and the fourth against the far end, so neither may move the row; the
    // others move it by 250 or as far as the end allows.
    const std::pair<double, double> swipes[] = {{1, 0}, {-1, -250}, {-1, farEnd}, {-1, farEnd}, {1, farEnd + 250}};
    for (const auto& [direction, offset] : swipes) {
        app.swipe(app.find(PANEL + "cardWindow"), {direction * 200, 0});
        // After 150 the row may still be gliding, hence the wider tolerance; after 450 more it
        // must have settled.
        app.advance(150);
        expectThumbWithCards(0.05);
        app.advance(450);
        EXPECT_NEAR(cards.x() - start, offset, 0.1);
        expectThumbWithCards(0.001);
    }
}

TEST_F(BuddiePanelTest, ACountInABadgeIsShownOnlyWhileSomebodyIsOnline) {
    // Answers the fixture panel's own pending request first, so that the replies in the loop go to
    // the panels created there.
    reply("");
    const auto drawer = app.showClip(R"(
        <clip>
          <group name="buddiesOnline"><text name="tf" width="40" height="20"/></group>
          <group name="panel"><group name="buddieContainer"/></group>
        </clip>)");
    for (const auto& [body, isShown] : {std::pair{"2|Bo|-1", false}, {"1|Ann|1116612", true}}) {
        BuddiePanel panel;
        // The path climbs to the panel's parent, because the badge lies beside the panel in the
        // clip and not inside it.
        panel.personCountText2Name = "parent.buddiesOnline.tf";
        panel.setViewObject(drawer->childByName("panel"));
        reply(body);
        EXPECT_EQ(drawer->childByName("buddiesOnline")->visible(), isShown);
    }
}

// Builds its own fixture because the credentials have to be in the options before the app is
// constructed. Unescaped, the id "7&x=1" would reach the server as uid=7 with a separate parameter
// x=1.
TEST(BuddiePanel, AsksWithEscapedCredentialsAndOnlyWhileSignedIn) {
    TestOptions options;
    options.configuration.player.id = "7&x=1";
    options.configuration.player.token = "a b&c";
    AppFixture app(options);
    app.signIn();
    // Logging is switched on so that the failed request further down can leave a trace, which must
    // not contain the token parameter.
    Logger::isEnabled = true;
    app.openLobby();
    EXPECT_THAT(app.network.request(FRIENDS_URL).url, EndsWith("?uid=7%26x%3D1&access_token=a%20b%26c"));

    app.network.request(FRIENDS_URL).fail();
    EXPECT_THAT(app.system.traces, testing::Each(testing::Not(testing::HasSubstr("access_token"))));

    app.socialLogin.logOut();
    app.tap("screen.menuButton");
    app.openLobby();
    EXPECT_THAT(app.network.pending(FRIENDS_URL), IsEmpty());
}

} // namespace
} // namespace brelvan
