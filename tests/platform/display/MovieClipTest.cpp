/*
 * Checks the timeline of clips: playing, jumping, stopping, frame rates and which children a frame
 * shows. Clips are written as inline XML and driven either by gotoAndStop and gotoAndPlay or by
 * advancing the test clock. At thirty frames a second a frame lasts 33.3 ms, and the lengths of
 * the advances are chosen from that. A clip need not be on the stage to play.
 */
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;

class MovieClipTest : public testing::Test {
protected:
    TestRuntime world;
    Subscriptions subscriptions;
};

TEST_F(MovieClipTest, PlaysOffTheDisplayThroughEventsToAStopAndThenSleeps) {
    const auto outer = TestRuntime::makeClip(R"(<clip><group name="inner" frames="4">
        <label name="late" frame="3"/><event name="bell" frame="4"/><stop frame="2"/></group></clip>)");
    const auto clip = outer->childByName("inner")->as<MovieClip>();
    std::vector<std::string> seen;
    subscriptions.add(outer->timelineEventSignal(), [&](const TimelineEvent& event) { seen.push_back(event.name); });
    subscriptions.add(clip->enterFrameSignal(), [&] { seen.push_back(std::to_string(clip->currentFrame())); });

    clip->gotoAndPlay("late");
    // Four frames fit into 140 ms: from 3 to 4, round to 1, on to 2, where the stop holds it. The
    // enterFrame signal goes on firing while the clip stands, hence the second "2", and the bell
    // sounds before its frame's enterFrame.
    world.advance(140);
    EXPECT_THAT(seen, ElementsAre("bell", "4", "1", "2", "2"));

    subscriptions.clear();
    world.advance(40);
    EXPECT_FALSE(world.runtime().nextWake());
}

TEST_F(MovieClipTest, TheStageRunsAtThirtyFramesASecondAndAClipMayBeSlower) {
    const auto quick = TestRuntime::makeClip(R"(<clip frames="1000" play="true"/>)");
    const auto slow = TestRuntime::makeClip(R"(<clip frames="1000" rate="6" play="true"/>)");
    // Clips start on frame 1, so 600 and 120 steps lead to 601 and 121. Frames cut to whole 33 ms
    // would bring the quick clip to 607.
    world.advance(20'010);
    EXPECT_EQ(quick->currentFrame(), 601);
    EXPECT_EQ(slow->currentFrame(), 121);
}

TEST_F(MovieClipTest, TheProgramSleepsBetweenASlowClipsFramesUntilSomebodyNeedsThem) {
    const auto slow = TestRuntime::makeClip(R"(<clip frames="1000" rate="2" play="true"/>)");
    world.advance(600);
    // The slow clip steps every 500 ms, so after 600 its next frame is due at 1000. The quick clip
    // joins at 600 and makes 12 steps in the 400 that remain.
    EXPECT_EQ(world.runtime().nextWake(), world.clock.now() + 400);

    const auto quick = TestRuntime::makeClip(R"(<clip frames="1000" play="true"/>)");
    world.advance(400);
    EXPECT_EQ(quick->currentFrame(), 13);
    EXPECT_EQ(slow->currentFrame(), 3);
}

TEST_F(MovieClipTest, ANamedChildOutlivesItsFramesAndKeepsWhatCodeSet) {
    const auto clip = world.showClip(R"(<clip frames="5">
        <rect name="box" on="1-3 5"><key frame="1" x="0" y="0"/><key frame="5" x="40" y="80"/></rect></clip>)");
    const auto box = clip->childByName("box");

    clip->gotoAndStop(2);
    // Frame 2 is a quarter of the way from key 1 to key 5, which gives (10, 20).
    EXPECT_EQ(box->position(), (Point{10, 20}));
    // Once code sets y, the timeline leaves y alone but still moves x, so frame 5 gives (40, -1).
    box->setY(-1);
    clip->gotoAndStop(4);
    EXPECT_FALSE(box->isShown());
    // A frame beyond the end stops on the last one, 5, and an unknown label leaves the clip there.
    clip->gotoAndStop(99);
    clip->gotoAndStop("nowhere");

    EXPECT_EQ(clip->childByName("box"), box);
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->position(), (Point{40, -1}));
}

TEST_F(MovieClipTest, AnUnnamedChildAppearsAtItsOwnDepthWhenFirstShown) {
    const auto clip =
        TestRuntime::makeClip(R"(<clip states="a b"><rect name="low"/><rect on="b" x="7"/><rect name="high"/></clip>)");
    ASSERT_EQ(clip->children().size(), 2U);
    clip->gotoAndStop("b");
    ASSERT_EQ(clip->children().size(), 3U);
    // The new child goes between "low" and "high", where the XML has it, and not on top.
    EXPECT_EQ(clip->children()[1]->x(), 7);
}

TEST_F(MovieClipTest, APlayingLoopShowsEachFramesChildrenAcrossItsEndAndAfterAJump) {
    const auto clip = world.showClip(R"(<clip frames="4" play="true">
        <rect name="first" on="1"/><rect name="middle" on="2-3"/><rect name="last" on="4"/></clip>)");
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"first", "middle", "last"})
            names += clip->childByName(name)->isShown() ? name[0] : '-';
        return names;
    };
    std::vector<std::string> seen{shown()};
    for (int frame = 0; frame < 5; ++frame) {
        // 34 ms is just over one frame, and five such steps make 170 ms, less than six frames, so
        // each pass sees exactly one step.
        world.advance(34);
        seen.push_back(shown());
    }
    EXPECT_THAT(seen, ElementsAre("f--", "-m-", "-m-", "--l", "f--", "-m-"));

    clip->gotoAndStop(4);
    clip->gotoAndStop(2);
    EXPECT_EQ(shown(), "-m-");
}

} // namespace
} // namespace brelvan
