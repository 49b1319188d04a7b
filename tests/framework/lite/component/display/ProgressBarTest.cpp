/*
 * Tests progress bars that show a value through the clip's frame, the width of a mask and a text.
 * The timed variant fills over a least time that can be spread over several runs. Both tests bind
 * the same kind of clip, one not placed on the stage.
 */
#include "framework/lite/FrameworkTest.h"
#include "framework/lite/component/display/TimedProgressBar.h"

#include <cmath>

namespace brelvan {
namespace {

class ProgressBarTest : public FrameworkTest {
protected:
    std::shared_ptr<MovieClip> clip =
        t.makeClip("<clip frames='10'><rect name='bar' width='200' height='10'/><text name='valueText'/></clip>");
    std::shared_ptr<DisplayObject> mask = clip->childByName("bar");
};

TEST_F(ProgressBarTest, ShowsTheValueByFrameMaskAndText) {
    struct Case {
        double value;
        int frame;
        double scale;
        std::string text;
    };
    // Values are held between 0 and the maximum of 200, and NAN counts as 0. Frame 1 is reserved
    // for zero, so 2 already shows frame 2.
    const Case cases[] = {{50, 3, 0.25, "50"}, {2, 2, 0.01, "2"}, {300, 10, 1, "200"}, {NAN, 1, 0, "0"}};
    // This temporary bar uses the clip first and is gone after the statement; its traces must not
    // distort the scales below.
    ProgressBar().setViewObject(clip);
    ProgressBar bar;
    bar.isFirstFrameOnZeroOnly = true;
    bar.setMaxValue(200);
    bar.setViewObject(clip);
    for (const Case& expected : cases) {
        bar.setCurrentValue(expected.value);
        EXPECT_EQ(clip->currentFrame(), expected.frame);
        EXPECT_EQ(mask->scaleX(), expected.scale);
        EXPECT_EQ(bar.child<TextField>("valueText")->text(), expected.text);
    }
}

TEST_F(ProgressBarTest, ATimedBarTakesItsLeastTimeOverSeveralStretches) {
    TimedProgressBar bar;
    bar.minProgressTime = 1000;
    bar.deltaRatio = 0.25;
    bar.setViewObject(clip);
    record(bar.completeSignal(), "complete");
    bar.start();
    t.advance(400);
    EXPECT_DOUBLE_EQ(mask->scaleX(), 0.4);

    // Time while stopped does not count: 400 + 590 is 990, just short of 1000.
    bar.stop();
    t.advance(5000);
    bar.start();
    t.advance(590);
    EXPECT_EQ(events, Events{});
    t.advance(1000);
    EXPECT_EQ(events, Events{"complete"});
    EXPECT_EQ(mask->scaleX(), 1);

    bar.reset();
    bar.start();
    bar.setViewObject(nullptr);
    t.advance(100);
    // Unbinding a running bar must end its ticking, or the program could not sleep.
    EXPECT_FALSE(t.runtime().nextWake());
}

} // namespace
} // namespace brelvan
