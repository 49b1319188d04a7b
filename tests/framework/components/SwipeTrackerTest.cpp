/*
 * Drives a SwipeTracker with simulated pointer strokes over a 500 by 500 clip and compares the
 * distances it signals. The helper builds a fresh tracker per call and replays the strokes through
 * the runtime's input, so state could leak between strokes of one call but not between calls.
 */
#include "framework/components/SwipeTracker.h"

#include "platform/display/InputRouter.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using Gesture = SwipeTracker::Gesture;

class SwipeTrackerTest : public testing::Test {
protected:
    /// What the tracker reports for strokes along the diagonal, each a press, the moves and a release.
    std::vector<double> distancesOf(Gesture gesture, const std::vector<std::vector<double>>& strokes) {
        SwipeTracker tracker(gesture);
        tracker.watch(clip);
        std::vector<double> distances;
        Subscriptions subscriptions;
        subscriptions.add(tracker.swipeSignal(), [&](double distance) { distances.push_back(distance); });

        for (const auto& stroke : strokes) {
            runtime.input().press({5, 5});
            // Measuring starts at the first move, not at the press: the jump from 5 to 200 reports
            // nothing.
            for (const double position : stroke)
                runtime.input().move({position, position});
            runtime.input().release(runtime.input().pointerPosition());
        }
        return distances;
    }

    TestRuntime runtime;
    std::shared_ptr<MovieClip> clip = runtime.showClip("<clip><rect width='500' height='500'/></clip>");
};

TEST_F(SwipeTrackerTest, ReportsTravelBeyondTheThresholdInItsDirection) {
    // Swipes need more than 100 and start over at the move after a report: 100 to 201 gives 101,
    // then 250 to 351 gives 101. Scroll needs more than 10 and measures on from the reported
    // position: 200 to 211, 211 to 222, then 222 to 190 gives -32.
    const struct {
        Gesture gesture;
        std::vector<double> moves;
        std::vector<double> expected;
    } cases[] = {
        {Gesture::SwipeRight, {200, 300, 50}, {}},
        {Gesture::SwipeRight, {100, 201, 250, 350, 351}, {101, 101}},
        {Gesture::SwipeLeft, {200, 400, 100, 99}, {-101}},
        {Gesture::SwipeSideways, {200, 99, 100, 201}, {-101, 101}},
        {Gesture::Scroll, {200, 210, 211, 222, 215, 190}, {11, 11, -32}},
    };
    for (const auto& [gesture, moves, expected] : cases)
        EXPECT_EQ(distancesOf(gesture, {moves}), expected) << testing::PrintToString(moves);
}

TEST_F(SwipeTrackerTest, EveryStrokeIsMeasuredAfreshAlsoAfterOneThatEndedOutside) {
    // 550 lies outside the clip, so that travel of 250 goes unreported. A start kept from the
    // first stroke would turn 100 to 300 into a report.
    EXPECT_THAT(distancesOf(Gesture::Scroll, {{100}, {300, 550}, {100, 105}}), testing::IsEmpty());
}

} // namespace
} // namespace brelvan
