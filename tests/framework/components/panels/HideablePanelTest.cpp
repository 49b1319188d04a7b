/*
 * Tests a HideablePanel that collapses and expands together with a separate target object. The
 * button and a left swipe change the state, which shows in the panel's clip and in the target's
 * visibility. The target's update signal lights a mark if it arrives while the panel is collapsed.
 */
#include "framework/components/panels/HideablePanel.h"

#include "platform/display/InputRouter.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

class HideablePanelTest : public testing::Test {
protected:
    HideablePanelTest() {
        panel.setHideablePanelTarget(&target);
        panel.setViewObject(test.showClip(R"(<clip>
            <group name="panel_mc"><rect width="400" height="200"/></group>
            <group name="panelShowButton" y="300"><rect width="50" height="50"/></group>
            <rect name="updatedMark" y="400" width="10" height="10"/>
        </clip>)"));
    }

    void toggle() { test.tap(*panel.child("panelShowButton")); }
    bool isOpen() const { return panel.child("panel_mc")->visible(); }
    bool isMarked() const { return panel.child("updatedMark")->visible(); }

    // Measuring starts at the move to 300, so the 50 pixels from the press do not count: a
    // distance of 100 travels 150 in all and still leaves the panel open.
    void swipeLeft(double distance) {
        test.input().press({350, 50});
        test.input().move({300, 50});
        test.input().move({300 - distance, 50});
        test.input().release({300 - distance, 50});
    }

    TestRuntime test;
    // Declared before the panel, which refers to it by pointer, so it outlives the panel.
    IHideablePanelTarget target;
    HideablePanel panel;
};

TEST_F(HideablePanelTest, MarksNewsWhileCollapsedUntilItIsShown) {
    EXPECT_FALSE(isOpen() || target.visible() || isMarked());
    target.panelUpdatedSignal().dispatch(target);
    // Collapsing a panel that is already collapsed must not wipe the mark.
    panel.setIsPanelShowed(false);
    EXPECT_TRUE(isMarked());

    toggle();
    EXPECT_TRUE(isOpen() && target.visible());
    // News that arrives while the panel is open counts as seen, so no mark shows after collapsing.
    target.panelUpdatedSignal().dispatch(target);
    toggle();
    EXPECT_FALSE(isOpen() || target.visible() || isMarked());
}

TEST_F(HideablePanelTest, CollapsesOnASwipeOfMoreThanAHundredPixels) {
    toggle();
    swipeLeft(100);
    EXPECT_TRUE(isOpen());
    swipeLeft(101);
    EXPECT_FALSE(isOpen() || panel.isPanelShowed());
}

TEST_F(HideablePanelTest, HearsOnlyItsCurrentTarget) {
    IHideablePanelTarget other;
    panel.setHideablePanelTarget(&other);
    target.panelUpdatedSignal().dispatch(target);
    EXPECT_FALSE(isMarked());
    // Taking over a new target leaves it visible even though the panel is collapsed.
    EXPECT_TRUE(other.visible());
    other.panelUpdatedSignal().dispatch(other);
    EXPECT_TRUE(isMarked());
}

} // namespace
} // namespace brelvan
