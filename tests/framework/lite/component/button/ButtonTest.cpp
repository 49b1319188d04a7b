/*
 * Tests buttons, check boxes and radio buttons with real presses and taps on clips whose labels
 * are the looks. A press or release picks a look, the animation plays it, and signals report
 * hovering, clicks and changes of the checked state. The tests compare frames, labels and the
 * order of signals, also when the clip lacks looks, when the view is replaced, or when a listener
 * unbinds the button in the middle of a click.
 */
#include "framework/lite/FrameworkTest.h"
#include "framework/lite/component/button/RadioButton.h"

namespace brelvan {
namespace {

class ButtonTest : public FrameworkTest {
protected:
    static constexpr Point INSIDE = {10, 10};

    std::shared_ptr<MovieClip> showButton(const std::string& states, const std::string& more = "") {
        return t.showClip("<clip states='" + states + "'><rect width='100' height='50'/>" + more + "</clip>");
    }
};

TEST_F(ButtonTest, ATapRunsThroughTheLooks) {
    const auto clip = t.showClip(R"(<clip frames="9"><rect width="100" height="50"/>
        <label name="up" frame="1"/><label name="over" frame="4"/><label name="down" frame="7"/></clip>)");
    Button button;
    button.setViewObject(clip);
    // Binding rests on the last frame of "up", which covers frames 1 to 3.
    EXPECT_EQ(clip->currentFrame(), 3);
    record(button.overSignal(), "over");
    record(button.outSignal(), "out");
    subscriptions.add(button.clickSignal(),
                      [&] { events.push_back("click on " + std::to_string(clip->currentFrame())); });

    t.input().press(INSIDE);
    EXPECT_EQ(clip->currentFrame(), 7);
    t.input().release(INSIDE);
    EXPECT_EQ(clip->currentFrame(), 1);
    t.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 3);
    // The click is sent while the clip stands at the end of "over", frame 6. After that the
    // pointer counts as gone, and "up" plays again from frame 1.
    EXPECT_EQ(events, (Events{"over", "click on 6", "out"}));
}

TEST_F(ButtonTest, RestsOnTheBestLookThatItsClipHas) {
    struct Case {
        std::string states;
        bool isEnabled;
        std::string look;
    };
    // The tap checks an enabled box. A checked look is used if the clip has it, otherwise the
    // plain one. The resting look is "out" where the clip has it, else "up": out_checked alone
    // does not count without "out". A disabled box stays unchecked and falls back to "up",
    // wherever that label stands in the clip.
    const Case cases[] = {
        {"up down", true, "up"},
        {"up down up_checked", true, "up_checked"},
        {"up down up_checked out_checked", true, "up_checked"},
        {"up down out up_checked out_checked", true, "out_checked"},
        {"down up", false, "up"},
        {"up down disabled up_checked", false, "disabled"},
    };
    for (const Case& expected : cases) {
        CheckBox box;
        box.setViewObject(showButton(expected.states));
        box.setEnabled(expected.isEnabled);
        t.tap(INSIDE);
        EXPECT_EQ(box.movieClip()->currentFrameLabel(), expected.look) << expected.states;
        EXPECT_EQ(box.checked(), expected.isEnabled);
        box.destroy();
    }
}

TEST_F(ButtonTest, OnlyTheHitAreaTakesTapsAndOnlyWhileEnabled) {
    Button button;
    record(button.clickSignal(), "click");
    button.setViewObject(showButton("up", "<group name='hitArea_mc' x='80'><rect width='20' height='50'/></group>"));
    // The point lies on the button's drawing but left of the hit area, which starts at 80.
    t.tap(INSIDE);
    EXPECT_EQ(events, Events{});
    t.tap(*button.child("hitArea_mc"));
    button.setEnabled(false);
    t.tap(*button.child("hitArea_mc"));
    EXPECT_EQ(takeEvents(), Events{"click"});

    const auto holder = t.showClip("<clip name='Look' states='up down'><rect width='50' height='50'/></clip>"
                                   "<clip><button name='symbol' clip='Look'/></clip>");
    // The button is still disabled from the step above. Its new view has no hit area, so the whole
    // symbol takes taps.
    button.setEnabled(true);
    button.setViewObject(holder->childByName("symbol"));
    t.tap(INSIDE);
    EXPECT_EQ(takeEvents(), Events{"click"});
}

TEST_F(ButtonTest, TheDrawnCaptionStaysUntilThereIsAnother) {
    const std::string caption = "<text name='tf' width='100' height='50' text='Drawn'/>";
    Button button;
    button.setViewObject(showButton("up", caption));
    EXPECT_EQ(button.child<TextField>("tf")->text(), "Drawn");
    // The caption covers the button but must not catch the pointer in its place.
    EXPECT_EQ(t.stage().objectAt(INSIDE), button.viewObject());

    button.setText("Call");
    // A text set earlier replaces the drawn caption of a newly bound view.
    button.setViewObject(showButton("up", caption));
    EXPECT_EQ(button.child<TextField>("tf")->text(), "Call");
    // Taking the text away leaves the caption empty; the drawn one does not return.
    button.setText(std::nullopt);
    EXPECT_EQ(button.child<TextField>("tf")->text(), "");
}

TEST_F(ButtonTest, AButtonUnboundByItsOwnClickStartsAfreshOnTheNextView) {
    Button button;
    // The button loses its view while it is still handling the release, and none of the old
    // pointer state may show on the next clip.
    subscriptions.add(button.clickSignal(), [&] { button.destroy(); });
    button.setViewObject(showButton("up over down"));
    t.tap(INSIDE);
    button.setViewObject(showButton("up over down"));
    EXPECT_EQ(button.movieClip()->currentFrameLabel(), "up");
}

TEST_F(ButtonTest, TheOthersOfAGroupAreUncheckedFirst) {
    RadioButtonGroup group;
    RadioButton a;
    RadioButton b;
    a.setChecked(true);
    b.setChecked(true);
    b.setRadioButtonGroup(&group);
    // Joining while checked unchecks the member that was checked before.
    a.setRadioButtonGroup(&group);
    EXPECT_FALSE(b.checked());

    record(a.checkedChangeSignal(), "a");
    record(b.checkedChangeSignal(), "b");
    b.setViewObject(showButton("up up_checked"));
    t.tap(INSIDE);
    t.tap(INSIDE);
    // The first tap on b unchecks a before b reports its own change. The second finds b checked
    // already and sends nothing.
    EXPECT_EQ(events, (Events{"a", "b"}));

    // Once outside the group, b is no longer unchecked by a.
    b.setRadioButtonGroup(nullptr);
    a.setChecked(true);
    EXPECT_TRUE(b.checked());
}

} // namespace
} // namespace brelvan
