/*
 * Tests a StateAnimation, which plays the stretch of frames belonging to a label and signals its
 * start and end. In this clip "up" covers frames 1 to 4, "over" 5 to 9, "still" 10 alone, and
 * "spin" loops over 11 to 14. The signals are recorded in order, and the frame reached shows where
 * playing stopped.
 */
#include "framework/lite/component/animation/StateAnimation.h"

#include "framework/lite/FrameworkTest.h"

namespace brelvan {
namespace {

class StateAnimationTest : public FrameworkTest {
protected:
    // Listening begins before the clip is bound, so the "complete" sent by binding is recorded.
    StateAnimationTest() {
        record(animation.startAnimationSignal(), "start");
        record(animation.completeSignal(), "complete");
        record(animation.completeAnimationSignal(), "end");
        animation.setViewObject(clip);
    }

    std::shared_ptr<MovieClip> clip = t.makeClip(R"(<clip frames="14">
        <label name="up" frame="1"/><label name="over" frame="5"/><stop frame="6"/>
        <label name="still" frame="10"/><label name="spin|loop" frame="11"/></clip>)");
    StateAnimation animation;
};

TEST_F(StateAnimationTest, PlaysAStateOnceAndThenLetsTheProgramSleep) {
    // Binding jumps to the last frame of "up" without playing, hence no "start".
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(takeEvents(), Events{"complete"});

    animation.playState("over");
    // Goes from 5 to 7, past the stop on frame 6, which must not hold the state up.
    t.frames(2);
    animation.stop();
    t.frames(3);
    EXPECT_EQ(clip->currentFrame(), 7);
    // Without a name it resumes from frame 7 and sends no second "start".
    animation.playState();
    t.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 9);
    EXPECT_FALSE(t.runtime().nextWake());

    // The state is already applied, so the call succeeds without playing it again.
    EXPECT_TRUE(animation.playState("over"));
    EXPECT_FALSE(animation.playState("unknown") || animation.setState(""));
    EXPECT_EQ(takeEvents(), (Events{"start", "complete", "end"}));

    animation.isPlayAppliedState = true;
    animation.playState("over");
    // A state of one frame sends "complete" at once, without "start" or "end". The interrupted
    // "over" adds nothing but its "start".
    animation.playState("still");
    EXPECT_EQ(takeEvents(), (Events{"start", "complete"}));
    EXPECT_FALSE(animation.isPlayingAnimation());
}

TEST_F(StateAnimationTest, ALoopRunsUntilAnEarlierListenerOfTheSameFrameUnbindsIt) {
    bool isToUnbind = false;
    // Subscribed before the loop starts, so it unbinds the clip ahead of the animation's own work
    // in that frame, which must then cope without a view.
    subscriptions.add(DisplayObject::enterFrameSignal(), [&] {
        if (isToUnbind)
            animation.setViewObject(nullptr);
    });
    animation.playState("spin");
    t.frames(30);
    EXPECT_EQ(clip->currentFrame(), 11);

    isToUnbind = true;
    t.frames(5);
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_FALSE(animation.playState("spin"));
    EXPECT_EQ(events, (Events{"complete", "start"}));
}

TEST_F(StateAnimationTest, AListenerMayChainTheNextState) {
    // When "up" completes, this asks for it again; as it is already applied it is not replayed, so
    // the chain ends.
    subscriptions.add(animation.completeSignal(), [this] { animation.playState("up"); });
    animation.playState("over");
    t.advance(1000);
    EXPECT_EQ(animation.currentState(), "up");
    EXPECT_EQ(clip->currentFrame(), 4);
}

} // namespace
} // namespace brelvan
