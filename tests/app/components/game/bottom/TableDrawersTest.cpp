/*
 * Drives the history and chat drawers below the table from both sides: server messages go in as
 * text, while taps, drags and keys go to display objects found by their path. Results are read
 * back from the shown text, scroll positions, painted colours, update marks and outgoing requests.
 * The fixture's tests begin at a freshly joined table with both drawers closed, so a test that
 * needs a drawer on screen toggles it first. The last test builds its own application, because it
 * needs another screen size.
 */
#include "app/constants/MainConstants.h"
#include "app/support/AppFixture.h"
#include "framework/components/BoundedLines.h"
#include "support/RecordingPainter.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string LOG = "screen.bottomPanel.historyPanel.";
const std::string CHAT = "screen.bottomPanel.chatPanel.";
const std::string LOG_TEXT = LOG + "panel_mc.historyText";
const std::string CHAT_TEXT = CHAT + "panel_mc.chatText";

class TableDrawersTest : public testing::Test {
protected:
    TableDrawersTest() {
        app.joinTable();
        // Discards whatever joining has sent, so that a test which looks at the requests sees only
        // those it caused itself.
        app.takeRequests();
    }

    // The same button opens and closes, so the result depends on the drawer's present state. The
    // wait lets the change complete before the caller looks.
    void toggle(const std::string& drawer) {
        app.tap(drawer + "panelShowButton");
        app.advance(500);
    }

    // The place decides the colour of the line: 3 gives a seat's own colour, while -1 and 9 give
    // the plain one.
    void say(const std::string& name, const std::string& message, int place = 2) {
        app.receive("30||" + name + "||" + message + "||" + std::to_string(place) + "||");
    }

    /// The colour in which a text that begins with that word is painted.
    std::optional<Color> colorOf(const std::string& word) {
        // The first match wins, so a test must use words that begin no other text on the stage. A
        // word that was not painted gives nullopt, which equals no colour and so fails the
        // comparison.
        for (const auto& text : RecordingPainter(app.stage()).texts) {
            if (text.text.starts_with(word))
                return text.color;
        }
        return std::nullopt;
    }

    AppFixture app;
};

// Only a line equal to the one just before it counts as repeated: of A, A, B, A the second A goes,
// but the last one stays because B stands between. Markup is removed from log lines.
TEST_F(TableDrawersTest, TheLogDropsEmptyAndRepeatedLinesAndMarksNewOnes) {
    app.receive("39||||");
    EXPECT_FALSE(app.isShown(LOG + "updatedMark"));
    for (const std::string line : {"A", "A", "<b>B</b>", "A"})
        app.receive("39||" + line + "||");
    EXPECT_EQ(app.text(LOG_TEXT), "A\nB\nA\n");
    EXPECT_TRUE(app.isShown(LOG + "updatedMark"));
}

TEST_F(TableDrawersTest, TheLogShowsItsLastLineAndScrollsBackByItsBar) {
    toggle(LOG);
    EXPECT_FALSE(app.isShown(LOG + "panel_mc.scrollBar.drag"));
    // The numbers make the lines differ; equal ones would be dropped as repeats and the text would
    // never grow long enough to scroll.
    for (int line = 0; line < 60; ++line)
        app.receive("39||line " + std::to_string(line) + "||");
    const auto& text = app.find<TextField>(LOG_TEXT);
    EXPECT_GT(text.scrollV(), 1);
    EXPECT_EQ(text.scrollV(), text.maxScrollV());

    app.drag(app.find(LOG + "panel_mc.scrollBar.drag"), {0, -300});
    EXPECT_EQ(text.scrollV(), 1);
}

// The loop runs once more than MAX_LINES, which the literals below take to be 1000. The 1001st
// line, number 1000, pushes out 0 to 499 and leaves 501 lines. A change of the limit means
// changing these numbers too. Both drawers stay closed meanwhile, yet their texts still follow the
// newest line.
TEST_F(TableDrawersTest, AFullLogOrChatLosesItsOlderHalf) {
    for (std::size_t line = 0; line <= BoundedLines::MAX_LINES; ++line) {
        app.receive("39||<b>line</b> " + std::to_string(line) + "||");
        say("Ann", "said " + std::to_string(line));
    }
    const auto& log = app.find<TextField>(LOG_TEXT);
    EXPECT_THAT(log.text(), testing::StartsWith("line 500\nline 501\n"));
    EXPECT_THAT(log.text(), testing::EndsWith("line 999\nline 1000\n"));
    EXPECT_EQ(log.scrollV(), log.maxScrollV());

    const auto& chat = app.find<TextField>(CHAT_TEXT);
    EXPECT_THAT(chat.text(), testing::StartsWith("Ann: said 500\nAnn: said 501\n"));
    EXPECT_THAT(chat.text(), testing::EndsWith("Ann: said 999\nAnn: said 1000\n"));
    EXPECT_EQ(chat.scrollV(), chat.maxScrollV());
}

TEST_F(TableDrawersTest, ASeatHasOneColourInTheLogAndInTheChat) {
    toggle(LOG);
    toggle(CHAT);
    // The digit after the six of the first colour acts as a seat number: 3 gives Logged the same
    // colour as Chatty, who speaks from place 3. Prize has no such digit and gets the plain
    // colour, whatever its font tag asks for.
    app.receive("39||<font color='#FF00003'>Logged</font> wins <font color='#FF0000'>Prize</font>||");
    say("Chatty", "hi", 3);
    say("Watcher", "hi", -1);
    say("Tenth", "hi", 9);

    EXPECT_EQ(colorOf("Logged"), Color::fromRgb(0xCC33CC));
    EXPECT_EQ(colorOf("Chatty"), Color::fromRgb(0xCC33CC));
    for (const char* word : {"Prize", "Watcher", "Tenth"})
        EXPECT_EQ(colorOf(word), Color::fromRgb(0xFFCC00)) << word;
}

// Unlike the log, the chat keeps markup and entities as literal characters, so a player cannot
// style a line. A line break at the end of a message adds no blank line, but one inside it is
// kept.
TEST_F(TableDrawersTest, ChatLinesAreShownAsTheyWereWritten) {
    say("</b>Eve", "<br/><font size='90'>Dealer: &lt; you lose");
    say("Bo", "ends here\n");
    say("Bo", "two\nlines");
    EXPECT_EQ(app.text(CHAT_TEXT),
              "</b>Eve: <br/><font size='90'>Dealer: &lt; you lose\nBo: ends here\nBo: two\nlines\n");
}

TEST_F(TableDrawersTest, EmptyAndMutedChatLinesAreDroppedForGood) {
    // Muting goes by user id while a chat line carries only a name, so Bo must first be known at
    // the table as user 9.
    app.receive("13||2||" + AppFixture::record(AppFixture::user("9", "Bo")) + "||||");
    app.protocolModel.muteUser("9");
    say("Bo", "muted");
    app.protocolModel.unmuteUser("9");
    say("", "nameless");
    say("Bo", "");
    // A dropped line must not light the mark either. Unmuting brings nothing back, as the final
    // text with its single line confirms.
    EXPECT_FALSE(app.isShown(CHAT + "updatedMark"));

    toggle(CHAT);
    app.tap(CHAT + "panel_mc.muteChatCheckBox");
    say("Al", "all muted", 4);
    app.tap(CHAT + "panel_mc.muteChatCheckBox");
    say("Bo", "heard");
    EXPECT_EQ(app.text(CHAT_TEXT), "Bo: heard\n");
}

TEST_F(TableDrawersTest, TheChatFollowsNewLinesUnlessThePlayerReadsOldOnes) {
    for (int line = 0; line < 40; ++line)
        say("Bo", "hi");
    auto& text = app.find<TextField>(CHAT_TEXT);
    // Makes sure that 3 is a position above the end; otherwise the check after setScrollV(3) would
    // prove nothing.
    EXPECT_GT(text.scrollV(), 3);
    EXPECT_EQ(text.scrollV(), text.maxScrollV());

    text.setScrollV(3);
    say("Bo", "hi");
    EXPECT_EQ(text.scrollV(), 3);
}

// Enter on an empty field sends nothing. The field keeps the focus after sending, since "two" is
// typed without another tap, and it is emptied, since the second tap on the button sends nothing
// more. Sent lines are not put into the chat locally, so its text stays empty.
TEST_F(TableDrawersTest, EnterAndTheButtonSendWhatWasTypedAndLeaveTheChatOpen) {
    toggle(CHAT);
    app.tap(CHAT + "panel_mc.textInput");
    app.key(KeyCode::ENTER);
    EXPECT_THAT(app.takeRequests(), IsEmpty());

    app.type("one");
    app.key(KeyCode::ENTER);
    app.type("two");
    app.tap(CHAT + "panel_mc.sendButton");
    app.tap(CHAT + "panel_mc.sendButton");
    app.tap(CHAT + "panel_mc.hint");
    EXPECT_THAT(app.takeRequests(), ElementsAre("15||one||", "15||two||"));
    EXPECT_EQ(app.text(CHAT_TEXT), "");
    EXPECT_TRUE(app.isShown(CHAT_TEXT));
}

// A tap just above the input or a drag to the right hides the chat without the show button
// knowing. The drawer still counts as open, so new lines raise no mark, and the first toggle
// merely closes it; the second brings it back.
TEST_F(TableDrawersTest, AChatThatHidItselfTakesTwoTapsToComeBack) {
    toggle(CHAT);
    const Rect input = app.find(CHAT + "panel_mc.textInput").globalBounds();
    const std::function<void()> gestures[] = {
        [&] {
            app.tap(Point{input.x, input.y - 1});
        },
        [&] {
            app.drag(Point{input.x, input.y + 100}, {200, 0});
        },
    };
    // This tap lies on the input's top edge and must leave the chat open, which the first
    // ASSERT_TRUE checks. One pixel higher, as in the first gesture, hides it.
    app.tap(Point{input.x + 20, input.y});
    for (const auto& hide : gestures) {
        ASSERT_TRUE(app.isShown(CHAT_TEXT));
        hide();
        EXPECT_FALSE(app.isShown(CHAT_TEXT));
        say("Bo", "hi");
        EXPECT_FALSE(app.isShown(CHAT + "updatedMark"));
        toggle(CHAT);
        EXPECT_FALSE(app.isShown(CHAT_TEXT));
        toggle(CHAT);
    }

    // A drag to the left closes the drawer in step with its button, so here a single toggle is
    // enough.
    app.drag(Point{input.right(), input.y + 100}, {-200, 0});
    EXPECT_FALSE(app.isShown(CHAT_TEXT));
    toggle(CHAT);
    EXPECT_TRUE(app.isShown(CHAT_TEXT));
}

TEST_F(TableDrawersTest, HintsShowAtTheFirstTableOnlyAndHideOnATap) {
    // The length is given because the text holds zero bytes; without it the string would end at
    // the first of them.
    EXPECT_EQ(app.storage.files.at(MainConstants::SETTINGS_FILE_NAME), std::string("\1\1\1\0\0", 5));
    toggle(LOG);
    app.tap(LOG + "panel_mc.hint");
    EXPECT_FALSE(app.isShown(LOG + "panel_mc.hint"));
    // The chat drawer is closed here, so the test asks for the hint's own visible flag rather than
    // whether it is on screen.
    EXPECT_TRUE(app.find(CHAT + "panel_mc.hint").visible());

    app.joinTable();
    for (const std::string& drawer : {LOG, CHAT})
        EXPECT_FALSE(app.find(drawer + "panel_mc.hint").visible()) << drawer;
}

TEST(TableChat, ItsTapBoxFollowsTheScreensScale) {
    AppFixture app({.screenWidth = 2560, .screenHeight = 1600});
    app.joinTable();
    app.tap(CHAT + "panelShowButton");
    app.advance(500);
    // These controls all lie within the area where a tap keeps the chat open. Were that area not
    // scaled with the screen, some of these taps could fall outside it and hide the chat.
    for (const char* control : {"muteChatCheckBox", "textInput", "sendButton", "hint", "chatText"})
        app.tap(CHAT + "panel_mc." + control);
    EXPECT_TRUE(app.isShown(CHAT_TEXT));

    const Rect text = app.find(CHAT_TEXT).globalBounds();
    app.tap(Point{text.right() + 2, text.y});
    EXPECT_FALSE(app.isShown(CHAT_TEXT));
}

} // namespace
} // namespace brelvan
