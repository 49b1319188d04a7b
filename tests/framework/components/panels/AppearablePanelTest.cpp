/*
 * Walks an AppearablePanel through its cycle of waiting, coming in, staying and going out by
 * advancing the runtime's clock. The clip's frames 1 to 4 are the way in and 5 to 8 the way out.
 * The expected times rest on the panel's defaults: in after 5000 ms, out 10000 ms later, and one
 * appearance.
 */
#include "framework/components/panels/AppearablePanel.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

class AppearablePanelTest : public testing::Test {
protected:
    // Time within which the way out has played and the clip is hidden.
    static constexpr Milliseconds ANIMATION = 200;

    // Builds a new clip on every call, so a second call for the same panel rebinds it.
    MovieClip& show(AppearablePanel& shown) {
        shown.setViewObject(runtime.showClip(R"(
            <clip frames="8">
              <label name="appear" frame="1"/>
              <label name="disappear" frame="5"/>
              <group name="mc"><group name="closeButton"><rect width="50" height="50"/></group></group>
            </clip>)"));
        return *shown.movieClip();
    }

    // Declared before the panel, so it is still there when the panel is destroyed.
    TestRuntime runtime;
    AppearablePanel panel;
};

TEST_F(AppearablePanelTest, ComesInOnceAndIsHiddenOnlyWhenItHasPlayedOut) {
    const MovieClip& clip = show(panel);
    runtime.advance(4999);
    EXPECT_FALSE(clip.visible());
    runtime.advance(1);
    EXPECT_TRUE(clip.visible());

    runtime.advance(9999);
    EXPECT_EQ(clip.currentFrame(), 4);
    runtime.advance(1);
    EXPECT_TRUE(clip.visible());
    runtime.advance(ANIMATION);
    EXPECT_FALSE(clip.visible());
    // The single appearance is used up, so no timer may be left to wake the program.
    EXPECT_FALSE(runtime.runtime().nextWake());
}

TEST_F(AppearablePanelTest, WithoutLimitsItStaysUntilClosedAndKeepsComingBack) {
    // Zero lifts the limit on appearances, and below it zero switches off hiding by time.
    panel.appearNum = 0;
    panel.timeBeforeDisappear = 0;
    const MovieClip& clip = show(panel);
    for (int round = 0; round < 3; ++round) {
        runtime.advance(60000);
        ASSERT_TRUE(clip.visible());
        runtime.tap(*panel.child("mc.closeButton"));
        runtime.advance(ANIMATION);
        ASSERT_FALSE(clip.visible());
    }
}

TEST_F(AppearablePanelTest, PanelsThatShareACounterTakeTurns) {
    ShowCounter counter;
    AppearablePanel second;
    panel.enableShowVO = second.enableShowVO = &counter;
    second.timeBeforeAppear = 6000;
    show(panel);
    show(second);

    // The second panel tries every 6000 ms. At 6000 and 12000 the first is in view; it leaves
    // shortly after 15000, so the try at 18000 succeeds.
    runtime.advance(17999);
    EXPECT_FALSE(second.visible());
    EXPECT_EQ(counter.showedElementsCount, 0);
    runtime.advance(1);
    EXPECT_TRUE(second.visible());
    EXPECT_EQ(counter.showedElementsCount, 1);
}

TEST_F(AppearablePanelTest, BoundAgainWhileInItStaysIn) {
    show(panel);
    runtime.advance(5000);
    // The new clip takes over the shown state at the end of the way in, and 60000 ms, far beyond
    // the usual 10000, do not hide it.
    const MovieClip& clip = show(panel);
    runtime.advance(60000);
    EXPECT_TRUE(clip.visible());
    EXPECT_EQ(clip.currentFrame(), 4);
}

} // namespace
} // namespace brelvan
