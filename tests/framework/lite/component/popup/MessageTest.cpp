/*
 * Shows and hides popups, plain ones and ones animated by a movie clip, and compares the order of
 * their signals with a recorded list. Binding a popup hides it, so the binding helpers consume
 * those first events and a test starts from an empty list. A plain popup hides at once, while a
 * movie plays an outro from its "hide" label and reports the hiding when that ends. Taps go
 * through the real buttons, so a button's own signal is seen ahead of the hiding it causes.
 */
#include "framework/lite/FrameworkTest.h"
#include "framework/lite/component/popup/MovieMessage.h"

namespace brelvan {
namespace {

class MessageTest : public FrameworkTest {
protected:
    // The repeat makes three buttons, 50 wide, at x 20, 80 and 140. A plain popup has this content
    // directly in its clip, a movie has it inside "mc", hence the path "mc.okButton" later on.
    static constexpr const char* CONTENT = R"(
        <text name="text_title" text="Title" width="10" height="10"/><text name="messageText" width="10" height="10"/>
        <repeat vars="x button" in="20 okButton; 80 closeButton; 140 cancelButton">
            <group name="{button}" x="{x}"><rect width="50" height="50"/></group>
        </repeat>)";

    void bindTo(Message& popup, const std::string& xml) {
        startApplication();
        // The signals are recorded before the view is bound; otherwise the "hide" sent by the
        // binding would be missed.
        record(popup.showSignal(), "show");
        record(popup.hideSignal(), "hide");
        record(popup.okSignal(), "ok");
        record(popup.closeSignal(), "close");
        popup.setViewObject(t.showClip(xml));
    }

    void bindPlain(Message& popup) {
        bindTo(popup, std::string("<clip><group name='modal'><rect width='10' height='10' center='true'/></group>") +
                          CONTENT + "</clip>");
        EXPECT_EQ(takeEvents(), Events{"hide"});
    }

    /// Ten frames, with what the markup adds.
    void bindMovie(MovieMessage& popup, const std::string& labels) {
        bindTo(popup, "<clip frames='10'>" + labels + "<group name='mc'>" + CONTENT + "</group></clip>");
        t.advance(1000);
        EXPECT_EQ(takeEvents(), (Events{"hide", "hide"}));
    }
};

TEST_F(MessageTest, ButtonsSignalBeforeHidingAndAVetoCountsOnce) {
    Message popup;
    bindPlain(popup);
    for (const char* button : {"okButton", "closeButton", "cancelButton"}) {
        popup.show();
        t.tap(*popup.child(button));
    }
    // The cancel button has no signal of its own here and reports "close".
    EXPECT_EQ(takeEvents(), (Events{"show", "ok", "hide", "show", "close", "hide", "show", "close", "hide"}));
    EXPECT_FALSE(popup.isShown() || popup.displayObject()->parent());

    popup.show();
    // The flag stops one hiding and is then used up: the first tap gives only "ok", the second
    // gives "ok" and "hide".
    popup.isPreventHide = true;
    t.tap(*popup.child("okButton"));
    t.tap(*popup.child("okButton"));
    EXPECT_EQ(takeEvents(), (Events{"show", "ok", "ok", "hide"}));
}

TEST_F(MessageTest, TheModalBackgroundCoversTheDesignAreaBeneathTheContent) {
    Message popup;
    bindPlain(popup);
    Message::screenRatio = 2;
    const auto modal = popup.child("modal");
    popup.show(false);
    EXPECT_FALSE(modal->parent());
    popup.show();
    EXPECT_EQ(popup.sprite()->indexOf(*modal), 0U);
    // The background is 10 by 10 in the markup and is stretched to the design area of 1024 by 600.
    EXPECT_EQ(modal->globalBounds(), (Rect{0, 0, 1024, 600}));

    t.tap(Point{5, 5});
    EXPECT_TRUE(popup.isShown());
    popup.isHideOnClickModal = true;
    t.tap(Point{5, 5});
    EXPECT_FALSE(popup.isShown());

    popup.show();
    // One tap on the button asks for hiding twice, as a button and as a click on the popup. The
    // veto takes one of them and the other goes through. With isRemoveOnHide off, the popup turns
    // invisible but keeps its parent.
    popup.isHideOnClick = popup.isPreventHide = true;
    popup.isRemoveOnHide = false;
    t.tap(*popup.child("okButton"));
    EXPECT_FALSE(popup.displayObject()->visible());
    EXPECT_TRUE(popup.displayObject()->parent());
}

TEST_F(MessageTest, ATextThatIsNotGivenStays) {
    Message popup;
    bindPlain(popup);
    // A missing text leaves its field alone, while an empty one clears it.
    popup.setUpText(std::nullopt, "Body");
    EXPECT_EQ(popup.child<TextField>("text_title")->text(), "Title");
    popup.setUpText("");
    EXPECT_EQ(popup.child<TextField>("text_title")->text(), "");
    EXPECT_EQ(popup.child<TextField>("messageText")->text(), "Body");
}

TEST_F(MessageTest, AMovieRestsBeforeItsOutroAndHidesAfterIt) {
    MovieMessage popup;
    bindMovie(popup, "<label name='hide' frame='6'/>");
    popup.show();
    t.advance(1000);
    // The outro starts at frame 6, so the movie rests on frame 5 and schedules no further frames.
    EXPECT_EQ(popup.movieClip()->currentFrame(), 5);
    EXPECT_FALSE(t.runtime().nextWake());

    t.tap(*popup.child("mc.okButton"));
    t.frames(2);
    EXPECT_TRUE(popup.isShown());
    // Showing the popup during its outro calls the hiding off, so the list below holds a second
    // "show" but no "hide".
    popup.show();
    t.advance(1000);
    EXPECT_EQ(takeEvents(), (Events{"show", "ok", "show"}));

    popup.hide();
    // The outro runs from frame 6 to frame 10, four frames on. Afterwards the clip is back at
    // frame 1.
    t.frames(4);
    EXPECT_EQ(takeEvents(), Events{"hide"});
    EXPECT_EQ(popup.movieClip()->currentFrame(), 1);
}

TEST_F(MessageTest, AMovieMayBeShownAgainOrUnboundFromItsOwnSignals) {
    MovieMessage popup;
    bindMovie(popup, "<label name='hide' frame='10'/>");
    // This listener is added after the recording one, so "hide" is noted before the "show" it
    // causes.
    subscriptions.add(popup.hideSignal(), [&] { popup.show(); });
    popup.hide();
    t.frames(1);
    EXPECT_EQ(takeEvents(), (Events{"hide", "show"}));
    t.advance(1000);
    EXPECT_EQ(popup.movieClip()->currentFrame(), 9);

    // The popup is destroyed inside its own signal, while show() is still running, and must leave
    // no frame scheduled.
    subscriptions.add(popup.showSignal(), [&] { popup.destroy(); });
    popup.show();
    t.advance(100);
    EXPECT_FALSE(t.runtime().nextWake());
}

TEST_F(MessageTest, AMovieWithoutAnOutroHidesAtOnce) {
    MovieMessage popup;
    bindMovie(popup, "");
    popup.show();
    popup.hide();
    EXPECT_FALSE(popup.isShown());

    popup.show();
    // Without the label the whole clip is the intro. Nine frames lead from frame 1 to the last,
    // frame 10, where the popup hides by itself.
    t.frames(9);
    EXPECT_EQ(events, (Events{"show", "hide", "show", "hide"}));
}

} // namespace
} // namespace brelvan
