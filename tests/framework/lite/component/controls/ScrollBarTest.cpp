/*
 * Tests a ScrollBar that links a draggable thumb on a rail to a display object or to the lines of
 * a text field. Dragging moves the target, and an update takes over changes made to the target
 * from outside. The numbers follow from a rail of 200 and a thumb of 20, which leave 180 of
 * travel.
 */
#include "framework/lite/component/controls/ScrollBar.h"

#include "framework/lite/FrameworkTest.h"

namespace brelvan {
namespace {

class ScrollBarTest : public FrameworkTest {
protected:
    ScrollBarTest() { bar.setViewObject(page->childByName("bar")); }

    std::shared_ptr<MovieClip> page = t.showClip(R"(<clip>
        <group name="content"><rect width="100" height="500"/></group>
        <text name="log" x="100" width="100" height="35" size="10" multiline="true" fit="scroll"/>
        <group name="bar" x="300" y="50">
            <group name="rail" y="10"><rect width="20" height="200"/></group>
            <group name="drag"><rect width="20" height="20"/></group>
            <group name="dragIcon"><rect width="20" height="8"/></group>
        </group></clip>)");
    std::shared_ptr<DisplayObject> content = page->childByName("content");
    std::shared_ptr<DisplayObject> thumb = evalPath(page, "bar.drag");
    ScrollBar bar;
};

TEST_F(ScrollBarTest, MovesContentPastTheRail) {
    bar.setTarget(content);
    // The content's top is set level with the rail: 50 for the bar plus 10 for the rail.
    EXPECT_EQ(content->y(), 60);
    t.drag(*thumb, {0, 90});
    // The content overhangs by 500 - 200 = 300. Half the travel moves it by 150, from 60 to -90.
    EXPECT_EQ(content->y(), -90);
    // The icon is centred on the thumb: 100 + (20 - 8) / 2.
    EXPECT_EQ(bar.child("dragIcon")->y(), 106);
    t.drag(*thumb, {0, 300});
    EXPECT_EQ(content->y(), -240);

    content->setY(-7);
    bar.update();
    // An update adopts a position set from outside instead of restoring the thumb's.
    EXPECT_EQ(content->y(), -7);

    content->setHeight(100);
    bar.update();
    EXPECT_EQ(content->y(), 60);
    EXPECT_FALSE(thumb->visible() || bar.child("dragIcon")->visible());
}

TEST_F(ScrollBarTest, ContentInsideItsOwnViewHasNoOffsetAndMayHideTheWholeBar) {
    bar.isAutoHideScroll = true;
    bar.sprite()->addChild(content);
    bar.setTarget(content);
    // Content inside the bar shares the rail's coordinates, so it runs from 10 to 10 - 300.
    EXPECT_EQ(bar.sliderComp()->minValue(), -290);
    EXPECT_EQ(content->y(), 10);

    content->setHeight(200);
    bar.update();
    // Content exactly as high as the rail has nothing to scroll, and here the whole bar is hidden
    // instead of the thumb.
    EXPECT_FALSE(bar.displayObject()->visible());
    EXPECT_TRUE(thumb->visible());
}

TEST_F(ScrollBarTest, FollowsAGrowingTextAndScrollsIt) {
    const auto log = evalPath<TextField>(page, "log");
    bar.setIsTextScrollMode(true);
    bar.setTarget(log);
    EXPECT_FALSE(thumb->visible());

    while (log->maxScrollV() < 10) {
        log->appendText("line\n");
        log->setScrollV(log->maxScrollV());
        bar.update();
        ASSERT_EQ(log->scrollV(), log->maxScrollV());
    }
    EXPECT_TRUE(thumb->visible());
    EXPECT_EQ(thumb->y(), 190);

    t.drag(*thumb, {0, -90});
    EXPECT_EQ(log->scrollV(), 6);
    EXPECT_EQ(thumb->y(), 100);

    bar.setTarget(nullptr);
    // Without a target the bar no longer listens to the text.
    log->setScrollV(1);
    EXPECT_EQ(thumb->y(), 100);
}

} // namespace
} // namespace brelvan
