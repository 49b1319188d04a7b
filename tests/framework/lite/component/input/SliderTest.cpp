/*
 * Drags, taps and types on a slider, and on the plain drag helper, and compares the value with the
 * place of the thumb. The slider turns the thumb's place into a ratio and the ratio into a value
 * between its limits, rounded up to a step. The same path runs backwards when a value is set, so
 * both directions are checked against each other. Several tests also ask the runtime for its next
 * wake, to show that a finished or broken-off drag leaves no work scheduled.
 */
#include "framework/lite/component/input/Slider.h"

#include "framework/lite/FrameworkTest.h"

#include <cmath>

namespace brelvan {
namespace {

/// A thumb 20 wide whose origin travels from x 30 to x 270, between two buttons.
class SliderTest : public FrameworkTest {
protected:
    // The minus button ends at x 30 and the plus button starts at x 270, which leaves 240 between
    // them.
    static constexpr double TRAVEL = 240;

    SliderTest() {
        slider.setViewObject(t.showClip(R"(<clip>
            <group name="minusButton"><rect width="30" height="40"/></group>
            <group name="plusButton" x="270" y="50"><rect width="30" height="40"/></group>
            <group name="drag" x="100" y="5"><rect width="20" height="20"/></group>
            <text name="valueText" x="100" y="60" width="100" height="30" input="true"/></clip>)"));
        thumb = slider.child("drag");
    }

    void setRange(double min, double max, double step) {
        slider.stepValue = step;
        slider.setMinValue(min);
        slider.setMaxValue(max);
    }

    std::string valueText() const { return slider.child<TextField>("valueText")->text(); }

    Slider slider;
    std::shared_ptr<DisplayObject> thumb;
};

TEST_F(SliderTest, ADraggedValueIsSteppedUpWhileTheThumbFollowsTheFinger) {
    // The markup has no rail, so this one comes from the slider: it starts at the minus button's
    // right edge and takes its y from the thumb.
    EXPECT_EQ(slider.child("rail")->boundsInParent(), (Rect{30, 5, TRAVEL, 0}));
    setRange(10, 100, 10);
    slider.formatter = [](double value) { return "$" + testing::PrintToString(value); };
    // 12 of 240 is a ratio of 0.05, which gives 10 + 90 * 0.05 = 14.5 and is stepped up to 20. The
    // thumb stays at 30 + 12 = 42 instead of jumping to the place of 20, and the 200 downwards is
    // ignored.
    t.drag(*thumb, {12, 200});
    EXPECT_EQ(valueText(), "$20");
    EXPECT_EQ(thumb->position(), (Point{42, 5}));

    t.drag(*thumb, {500, 0});
    EXPECT_EQ(slider.currentValue(), 100);
    t.advance(100);
    EXPECT_FALSE(t.runtime().nextWake());

    // One flick back to where the last drag ended must count as a movement.
    slider.setCurrentRatio(0);
    t.input().press(thumb->globalBounds().center());
    t.input().move({900, 0});
    t.frames(1);
    EXPECT_EQ(slider.currentValue(), 100);
}

TEST_F(SliderTest, AValueThatIsSetIsHeldExactlyEvenUnderARestingFinger) {
    setRange(0, 25, 1);
    slider.displayObject()->setScale(1.7);
    for (int value = 0; value <= 25; ++value) {
        slider.setCurrentValue(value);
        EXPECT_NEAR(thumb->x(), 30 + TRAVEL * value / 25, 1e-9);
        // Pressing without moving must not read the value back from the thumb with an error. Steps
        // round up, so a ratio a hair above 7/25 would turn 7 into 8.
        t.drag(*thumb, {0, 0});
        EXPECT_EQ(slider.currentValue(), value);
    }
}

TEST_F(SliderTest, RatiosBecomeValuesWithinTheLimits) {
    struct Case {
        double min, max, step, ratio, value;
    };
    // With step 10, a ratio of 0 gives 15, stepped up to 20, while 145 would step to 150 and is
    // held at the maximum. Reversed limits work too: 10 - 10 * 0.2 = 8. NAN counts as the start
    // and 7 as a full ratio. In the last row doubles lie 2 apart, so 3 + (max - 3) comes out as
    // 1e16 + 4, yet the limit must be met exactly.
    const Case cases[] = {
        {0, 1, 0, 0.5, 0.5}, {15, 145, 10, 0, 20}, {15, 145, 10, 1, 145}, {10, 0, 0, 0.2, 8},
        {5, 9, 0, NAN, 5},   {5, 9, 0, 7, 9},      {4, 4, 0, 0.5, 4},     {3, 1e16 + 2, 0, 1, 1e16 + 2}};
    for (const Case& expected : cases) {
        setRange(expected.min, expected.max, expected.step);
        slider.setCurrentRatio(expected.ratio);
        EXPECT_EQ(slider.currentValue(), expected.value);
        EXPECT_TRUE(thumb->x() >= 30 && thumb->x() <= 30 + TRAVEL);
    }
}

TEST_F(SliderTest, ButtonsAndTypingChangeTheValue) {
    setRange(1000, 9000, 1000);
    slider.deltaValue = 5000;
    subscriptions.add(slider.valueChangeSignal(), [this] { events.push_back(valueText()); });
    for (const char* button : {"plusButton", "plusButton", "plusButton", "minusButton"})
        t.tap(*slider.child(button));
    slider.setCurrentValue(4000);
    slider.setEnabled(false);
    t.tap(*slider.child("plusButton"));
    t.drag(*thumb, {50, 0});
    // The taps give 1000 + 5000 = 6000, then 11000 cut to 9000, then 9000 again, then 4000. The
    // third tap is announced although the value stays. Setting 4000 and the input while disabled
    // add nothing.
    EXPECT_EQ(takeEvents(), (Events{"6000", "9000", "9000", "4000"}));

    t.tap(*slider.child("valueText"));
    t.key(KeyCode::END);
    t.type("x");
    t.key(KeyCode::BACKSPACE);
    // The two edits together make one announcement, with the value at the lower limit.
    EXPECT_EQ(takeEvents(), Events{"1000"});
}

TEST_F(SliderTest, AnEmptyNameLeavesItsButtonOut) {
    const auto view = slider.viewObject();
    // The name is changed while the slider is unbound, so that the next binding looks for its
    // parts by the new names.
    slider.setViewObject(nullptr);
    slider.plusButtonName = "";
    slider.setViewObject(view);
    t.drag(*thumb, {TRAVEL / 2, 0});
    // Half of the travel still reads as 0.5, so the track keeps its length without a bound plus
    // button.
    EXPECT_EQ(slider.currentValue(), 0.5);
}

TEST_F(SliderTest, MayBeUnboundByItsOwnDrag) {
    subscriptions.add(slider.valueChangeSignal(), [this] { slider.setViewObject(nullptr); });
    t.drag(*thumb, {100, 0});
    // The drag arrives in several moves. The first takes the thumb from 30 to 40, its signal
    // unbinds the slider, and the rest of the drag no longer reaches the thumb.
    EXPECT_EQ(thumb->x(), 40);
    EXPECT_EQ(slider.maxCoordinate(), -1);
    EXPECT_FALSE(t.runtime().nextWake());
}

using DragTest = FrameworkTest;

TEST_F(DragTest, FollowsFreelyOrAlongItsRail) {
    const auto clip = t.showClip(R"(<clip><group name="rail" x="10.26" y="40"><rect width="300" height="4"/></group>
        <group name="drag" scale="2"><rect width="10" height="10"/></group></clip>)");
    Drag drag;
    drag.setViewObject(clip);
    t.drag(*drag.dragView(), {250, 300});
    EXPECT_EQ(drag.currentPos(), (Point{250, 300}));
    // Without borders the ratio may exceed 1.
    EXPECT_EQ(drag.ratioX(), 1.25);

    drag.isBordersByRail = drag.isMinusDragFromRail = drag.isEnableBorders = true;
    // The flags are plain fields, so the borders are worked out again by this call after they are
    // set.
    drag.onDragViewResize();
    t.input().press(drag.dragView()->globalBounds().center());
    t.input().move({900, 0});
    t.frames(1);
    // Disabling in mid-drag lets go of the thumb, so the move to 0, 0 has no effect.
    drag.setEnabled(false);
    t.input().move({0, 0});
    t.frames(1);
    // The thumb is 10 wide at scale 2, so its farthest x is 10.26 + 300 - 20 = 290.26, held as
    // 290.3. Its y is that of the rail.
    EXPECT_EQ(drag.dragView()->position(), (Point{290.3, 40}));
}

TEST_F(DragTest, StaysInertWithoutAUsableThumb) {
    const auto clip = t.showClip("<clip><rect name='box' width='50' height='50'/></clip>");
    // An empty name makes the view its own thumb. That case must stay last, because it moves the
    // shared clip to x 20 while the others expect it at 0.
    for (const char* name : {"drag", "box", "this", ""}) {
        Drag drag;
        drag.dragName = name;
        drag.setViewObject(clip);
        t.drag(*clip, {20, 0});
        const bool isViewTheThumb = drag.dragName.empty();
        EXPECT_EQ(clip->x(), isViewTheThumb ? 20 : 0);
        EXPECT_EQ(takeTraces().size(), isViewTheThumb ? 0U : 1U);
    }
}

} // namespace
} // namespace brelvan
