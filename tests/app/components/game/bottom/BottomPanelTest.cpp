/*
 * Checks the strip below the table, where the user answers decisions, preselects actions and reads
 * the pot, stakes, hand and table details. The fixture joins a table and drops the requests this
 * caused. Most tests then send a "47" message, usually through decide(), whose state number
 * settles which panel and controls appear. They compare the visible controls as one string of
 * names and the commands sent with exact lists. The last test builds the show-cards panel by
 * itself.
 */
#include "app/components/game/bottom/BottomPanel.h"

#include "app/support/AppFixture.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"
#include "support/RecordingPainter.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string STRIP = "screen.bottomPanel.";
const std::string BID = STRIP + "bidPanel.";
const std::string NEXT = STRIP + "bidNextPanel.";

class BottomPanelTest : public testing::Test {
protected:
    BottomPanelTest() {
        app.joinTable();
        app.takeRequests();
    }

    /// A decision with 200 to call and raises from 400 to 5000 in steps of 100.
    void decide(int state, const std::string& hand = "") {
        app.receive("47||" + std::to_string(state) + "||200||400||5000||100||" + hand + "||");
    }

    // Keeps the visible names in the order in which they were passed, so expected strings have to
    // follow that same order.
    static std::string shownAmong(const std::string& owner, const std::string& names) {
        std::vector<std::string> shown = words(names);
        std::erase_if(shown, [&](const std::string& name) { return !AppFixture::isShown(owner + name); });
        return join(shown, " ");
    }

    // Gives "" when none of the panels is visible. Two at once would give two names, so comparing
    // with a single name also proves that the others are hidden.
    static std::string panel() {
        return shownAmong(STRIP, "adsPanel bidPanel bidNextPanel roomInfoPanel showCardsPanel");
    }

    static std::string ticks() {
        std::vector<std::string> ticked = {"check", "checkFold", "fold", "callAny"};
        // A tick is read from the label of the frame the box stands on, which ends in "_checked"
        // when it is set.
        std::erase_if(ticked, [](const std::string& action) {
            return !AppFixture::find<MovieClip>(NEXT + action + "CheckBox").currentFrameLabel().ends_with("_checked");
        });
        return join(ticked, " ");
    }

    void seat(int place, const std::string& userId) {
        app.receive("13||" + std::to_string(place) + "||" + AppFixture::record(AppFixture::user(userId)) + "||||");
    }

    AppFixture app;
};

TEST_F(BottomPanelTest, ShowsWhatEachDecisionOffers) {
    EXPECT_EQ(panel(), "roomInfoPanel");
    // Rows run on one panel in turn, with states that show no bid controls in between, so controls
    // left over from an earlier state would be noticed. The values 9 and -1 behave like state 0.
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "bidPanel", "foldButton callButtonDisabled raiseButtonDisabled allInButton"},
        {2, "bidPanel", "foldButton callButton callText raiseSlider raiseButton allInButton"},
        {0, "roomInfoPanel", ""},
        {3, "bidPanel", "foldButton checkButton raiseSlider raiseButton allInButton"},
        {9, "roomInfoPanel", ""},
        {4, "bidNextPanel", ""},
        {-1, "roomInfoPanel", ""},
    };
    for (const auto& [state, shownPanel, controls] : cases) {
        decide(state);
        EXPECT_EQ(panel(), shownPanel) << state;
        EXPECT_EQ(shownAmong(BID, "foldButton checkButton callButton callText callButtonDisabled raiseSlider "
                                  "raiseButton raiseButtonDisabled allInButton"),
                  controls)
            << state;
    }
}

TEST_F(BottomPanelTest, ABetSendsOneCommandAndPutsTheControlsAway) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {3, "checkButton", "13||"}, {2, "callButton", "12||"},  {2, "raiseButton", "11||400||"},
        {2, "foldButton", "10||"},  {1, "allInButton", "14||"},
    };
    for (const auto& [state, button, command] : cases) {
        decide(state);
        // Low on the button, where Call and Raise have their amounts laid over them.
        const Point place = app.find(BID + button).globalBounds().center() + Point{0, 14};
        app.tap(place);
        // The first tap puts the controls away, so the second aims at the bare spot where the
        // button was. The single command expected below proves that a double tap does not bet
        // twice.
        app.tap(place);
        EXPECT_THAT(app.takeRequests(), ElementsAre(command)) << button;
        // After a bet nothing takes the controls' place, not even the room information.
        EXPECT_EQ(panel(), "") << button;
    }
}

TEST_F(BottomPanelTest, TheRaiseStepsStaysWithinItsLimitsAndStartsAnewWithEachDecision) {
    decide(2);
    EXPECT_EQ(app.text(BID + "callText"), "$200");
    // The raise starts at its minimum of 400, so minus has nowhere to go and plus gives 500. Had
    // minus gone down to 300, plus would show $400.
    app.tap(BID + "raiseSlider.minusButton");
    app.tap(BID + "raiseSlider.plusButton");
    EXPECT_EQ(app.text(BID + "raiseSlider.valueText"), "$500");

    app.drag(app.find(BID + "raiseSlider.drag"), {300, 0});
    EXPECT_EQ(app.text(BID + "raiseSlider.valueText"), "$5K");
    EXPECT_THAT(app.takeRequests(), IsEmpty());
    // The limits are the same as before, yet the raise returns to the minimum and does not keep
    // the 5000 just dragged to.
    decide(2);
    EXPECT_EQ(app.text(BID + "raiseSlider.valueText"), "$400");
}

TEST_F(BottomPanelTest, TheRaiseSentIsTheOneShownInPlainDigits) {
    // Each entry fills the minimum, maximum and step fields. Besides a range that is not a whole
    // number of steps, there are steps that are missing, fractional or negative, a minimum above
    // its maximum, text that is no number, infinity, and amounts beyond what a double holds
    // exactly.
    for (const std::string limits : {"1050||9999||50", "200||5000||", "200||5000||0.3", "200||5000||-7", "||||",
                                     "-5||-9||x", "x||NaN||Infinity", "400||Infinity||100", "900||100||100",
                                     "10000000000000000||90000000000000000||1000000000000000", "1e21||7e300||1e20"}) {
        app.receive("47||2||200||" + limits + "||||");
        app.drag(app.find(BID + "raiseSlider.drag"), {37, 0});
        const std::string shown = replaceAll(app.text(BID + "raiseSlider.exactValueText"), ",", "");
        app.tap(BID + "raiseButton");
        // Digits alone may follow the dollar sign, which rules out a minus, a decimal point, an
        // exponent, "NaN" and "Infinity". The command below must carry those same digits.
        EXPECT_THAT(shown, testing::MatchesRegex("\\$[0-9]+")) << limits;
        EXPECT_THAT(app.takeRequests(), ElementsAre("11||" + shown.substr(1) + "||")) << limits;
    }
}

TEST_F(BottomPanelTest, APreselectedActionAnswersOnlyTheDecisionsThatItFits) {
    // What is sent for the states 0 to 4.
    const std::pair<std::string, std::array<std::string, 5>> cases[] = {
        {"check", {"", "", "", "13||", ""}},
        {"checkFold", {"", "10||", "10||", "13||", "10||"}},
        {"fold", {"", "10||", "10||", "10||", "10||"}},
        {"callAny", {"", "", "12||", "", ""}},
    };
    for (const auto& [action, commands] : cases) {
        for (int state = 0; state < std::ssize(commands); ++state) {
            SCOPED_TRACE(action + " in state " + std::to_string(state));
            // Ends the hand to remove the tick of the previous case. Otherwise the tap below could
            // untick the action instead of choosing it.
            app.receive("14ee||");
            decide(4, "One Pair");
            app.tap(NEXT + action + "Button");
            decide(state, "Flush");

            // A decision that is answered at once never reaches the display: the preselection
            // panel and the old hand text "One Pair" stay. One left to the user shows the new
            // hand, "Flush". The tick outlives both.
            const bool isAnswered = !commands[state].empty();
            EXPECT_EQ(join(app.takeRequests(), " "), commands[state]);
            EXPECT_EQ(panel() == "bidNextPanel", isAnswered || state == 4);
            EXPECT_EQ(app.text(STRIP + "handText"), isAnswered ? "One Pair" : "Flush");
            EXPECT_EQ(ticks(), action);
        }
    }
}

TEST_F(BottomPanelTest, OneActionIsTickedAtATimeUntilTheHandEnds) {
    decide(4);
    app.tap(NEXT + "foldButton");
    app.tap(NEXT + "callAnyButton");
    EXPECT_EQ(ticks(), "callAny");
    // A second tap on the same box removes its tick, whereas a tap on another box moves it there.
    app.tap(NEXT + "callAnyButton");
    EXPECT_EQ(ticks(), "");

    // A tick acts only while it can be seen.
    app.tap(NEXT + "checkButton");
    // Check does not fit state 2, so the bid panel takes over and hides the tick. State 3 would
    // suit it, but nothing is sent while it is hidden.
    decide(2);
    decide(3);
    EXPECT_THAT(app.takeRequests(), IsEmpty());
    // State 4 brings the preselection panel back with its tick still set, so the next state 3 is
    // answered.
    decide(4);
    decide(3);
    EXPECT_THAT(app.takeRequests(), ElementsAre("13||"));

    app.receive("14ee||");
    EXPECT_EQ(ticks(), "");
}

TEST_F(BottomPanelTest, NoPreselectedActionLiesWhereChipsCanBeRaised) {
    for (const std::string action : {"check", "checkFold", "fold", "callAny"}) {
        // Both panels use the same strip and may swap just as a finger comes down. With no
        // overlap, a tap meant for a preselection cannot turn into a raise or an all-in.
        const Rect box = app.find(NEXT + action + "Button").globalBounds();
        for (const std::string bet : {"raiseButton", "allInButton"})
            EXPECT_FALSE(box.intersects(app.find(BID + bet).globalBounds())) << action << " over " << bet;
    }
}

TEST_F(BottomPanelTest, OnlyThePlayersOwnLeavingTakesTheControlsAway) {
    seat(0, AppFixture::USER_ID);
    app.receive("14e||0||As,Kd||0,3||");
    EXPECT_EQ(panel(), "roomInfoPanel");

    decide(2);
    seat(3, "9");
    // Another player leaves while the user is deciding, and the controls have to stay. The message
    // with the user's own id, sent below, takes them away.
    app.receive("11||9||");
    EXPECT_EQ(panel(), "bidPanel");
    app.receive("11||77||");
    EXPECT_EQ(panel(), "");
}

TEST_F(BottomPanelTest, WritesThePotTheStakesAndTheHand) {
    // The steps build on each other. "Flush" survives an empty hand in state 4 but is cleared by
    // one in state 2, and "Straight" is set so that the end of the hand has something to remove.
    // An emptied pot has no text, while a pot of zero reads $0.
    const std::tuple<std::string, std::string, std::string> steps[] = {
        {"50||5000||0||", "potValueText", "Pot: $5,000"},
        {"15e||0||1||2||", "potValueText", ""},
        {"50||0||0||", "potValueText", "Pot: $0"},
        {"20||3||checks||1500||3000||", "stakesText", "Stakes: $1.5K/$3K"},
        {"47||2||0||0||0||0||Flush||", "handText", "Flush"},
        {"47||4||0||0||0||0||||", "handText", "Flush"},
        {"47||2||0||0||0||0||", "handText", ""},
        {"47||0||0||0||0||0||Straight||", "handText", "Straight"},
        {"14ee||", "handText", ""},
    };
    for (const auto& [message, field, text] : steps) {
        app.receive(message);
        EXPECT_EQ(app.text(STRIP + field), text) << message;
    }
}

TEST_F(BottomPanelTest, ALongHandIsWrittenWholeAboveTheDrawerButtons) {
    const std::string hand = "Full House, Kings over Queens";
    decide(2, hand);
    const Rect box = app.find(STRIP + "handText").globalBounds();
    // y grows downwards, so the bottom of the text box may at most touch the top of the drawer
    // button.
    EXPECT_LE(box.bottom(), app.find(STRIP + "historyPanel.panelShowButton").globalBounds().y);

    std::vector<std::string> drawn;
    // Works on what was really painted, taking each piece whose baseline starts inside the box.
    // The text may be wrapped over several lines and shrunk, but not below size 13.
    for (const RecordingPainter::Text& text : RecordingPainter(app.stage()).texts) {
        if (!box.contains(text.baseline))
            continue;
        drawn.push_back(text.text);
        EXPECT_GE(text.font.size, 13);
        // The test's shaper makes every character half as wide as the font's size.
        EXPECT_LE(text.baseline.x + static_cast<double>(utf8::length(text.text)) * text.font.size / 2,
                  box.right() + 0.01);
    }
    // The painted pieces, joined by spaces, must give back the full hand, so nothing may be cut
    // off or shortened.
    EXPECT_EQ(join(drawn, " "), hand);
}

TEST_F(BottomPanelTest, AutoMuckSendsEachChange) {
    app.tap(STRIP + "autoMuckCheckBox");
    app.tap(STRIP + "autoMuckCheckBox");
    EXPECT_THAT(app.takeRequests(), ElementsAre("62||1||", "62||0||"));
}

TEST_F(BottomPanelTest, TheLogAndTheChatFoldAwayWhenTheTurnComes) {
    const auto openDrawers = [this] {
        app.tap(STRIP + "historyPanel.panelShowButton");
        app.tap(STRIP + "chatPanel.panelShowButton");
    };
    const std::string both = "historyPanel.panel_mc chatPanel.panel_mc";
    openDrawers();
    // State 4 offers preselection and is not yet the user's turn, so the drawers stay open.
    decide(4);
    EXPECT_EQ(shownAmong(STRIP, both), both);
    decide(2);
    EXPECT_EQ(shownAmong(STRIP, both), "");
    openDrawers();
    // The turn has already begun when the drawers are opened again. A repeated decision must not
    // close what the user opened during it; the step from state 4 to 2 did.
    decide(2);
    EXPECT_EQ(shownAmong(STRIP, both), both);
}

TEST_F(BottomPanelTest, TheFriendsDrawerLetsTapsThroughToItsList) {
    const std::string list = STRIP + "buddiePanel.panel_mc";
    EXPECT_FALSE(app.isShown(list));
    // The hit area that opens the drawer must not keep catching taps once the list is out, or the
    // refresh and close buttons would be out of reach.
    app.tap(STRIP + "buddiePanel.hitArea_mc");
    // Each tap waits for the drawer to finish sliding, as its controls move with it.
    app.advance(500);
    app.tap(list + ".refreshButton");
    app.advance(500);
    app.tap(list + ".closeButton");
    app.advance(500);
    EXPECT_FALSE(app.isShown(list));
}

TEST_F(BottomPanelTest, DescribesACashTableAndASitAndGo) {
    const auto description = [] {
        std::vector<std::string> texts = words("roomName blinds minBuyinLabel minBuyin maxBuyinLabel maxBuyin");
        // Each name is overwritten in place with the text its field shows, so the result keeps the
        // order of the names above.
        for (std::string& text : texts)
            text = AppFixture::text(STRIP + "roomInfoPanel." + text + "Text");
        return join(texts, " ");
    };
    EXPECT_EQ(description(), "Golden Mile $100/$200 Min buyin: $4K Max buyin: $40K");

    JoinedTableVO sitngo = AppFixture::table();
    sitngo.kind_of_table = TableKind::SITNGO;
    sitngo.sitngo_fee = "500";
    app.joinTable(sitngo);
    // A sit-and-go uses the same fields with other labels: the minimum's place holds the buy-in
    // and the maximum's place the fee.
    EXPECT_EQ(description(), "Golden Mile $100/$200 Buyin: $4K Fee: $500");
}

TEST_F(BottomPanelTest, OnlyHidingOnesCardsIsToldToTheServer) {
    ShowCardsPanel showCards;
    showCards.protocolModel = &app.protocolModel;
    showCards.setViewObject(createClip("ShowCardsPanel"));
    app.stage().addChild(showCards.viewObject());
    int tapCount = 0;
    // Declared after the panel and the counter, so it is destroyed before them and the listener
    // cannot outlive what it refers to.
    Subscriptions subscriptions;
    subscriptions.add(showCards.buttonClickSignal(), [&] { ++tapCount; });

    EXPECT_FALSE(showCards.child("showCardsButton1")->visible());
    app.tap(*showCards.child("showCardsButton"));
    app.tap(*showCards.child("hideCardsButton"));
    // Win mode exchanges the buttons: showCardsButton1, hidden until now, can be tapped and the
    // hide button goes.
    showCards.setIsWinMode(true);
    EXPECT_FALSE(showCards.child("hideCardsButton")->visible());
    app.tap(*showCards.child("showCardsButton1"));
    EXPECT_EQ(tapCount, 3);
    // All three taps reached the listener, yet just the one on the hide button produced a request.
    EXPECT_THAT(app.takeRequests(), ElementsAre("63||1||"));
}

} // namespace
} // namespace brelvan
