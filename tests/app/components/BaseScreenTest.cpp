/*
 * Checks how screens and resizeable components place their views when bound and when the stage
 * changes size. Both tests build a small application around a clip whose background is
 * deliberately off the origin, so that moving and stretching can be told apart from leaving it
 * alone.
 */
#include "app/components/BaseScreen.h"

#include "app/components/Resizeable.h"
#include "framework/lite/core/Application.h"
#include "framework/lite/managers/ResizeManager.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

std::shared_ptr<MovieClip> showViewInApplication(TestRuntime& runtime, bool isResizeable) {
    const auto application = std::make_shared<Application>();
    application->isResizeable = isResizeable;
    runtime.stage().addChild(application);
    // Sets the frame of 1024 by 600 from which the expected bounds below follow.
    application->resizeManager()->setInitialApplicationFrameSize(1024, 600);
    auto view = runtime.makeClip(R"(<clip><rect name="background" x="5" y="5" width="10" height="10"/></clip>)");
    application->addChild(view);
    return view;
}

TEST(BaseScreen, StretchesItsBackgroundOnlyInAnApplicationThatFollowsTheStage) {
    for (const bool isResizeable : {true, false}) {
        TestRuntime runtime;
        const auto view = showViewInApplication(runtime, isResizeable);
        BaseScreen screen;
        screen.setViewObject(view);
        // Resized after the view is bound, so the screen has to react to the change. A background
        // that follows takes the new 1400 by 600 and sits at 512, 300, half the initial frame;
        // otherwise it keeps its bounds.
        runtime.stage().resize(1400, 600);
        EXPECT_EQ(screen.child("background")->boundsInParent(),
                  isResizeable ? (Rect{512, 300, 1400, 600}) : (Rect{5, 5, 10, 10}));
    }
}

TEST(Resizeable, DoesWhatItsSwitchesSayAtBinding) {
    const std::tuple<bool, bool, Rect> cases[] = {
        {false, false, {5, 5, 10, 10}}, {true, false, {0, 0, 10, 10}}, {true, true, {0, 0, 1024, 600}}};
    for (const auto& [isPlaceOnZero, isResizeToStage, bounds] : cases) {
        TestRuntime runtime;
        Resizeable resizeable;
        resizeable.isPlaceOnZero = isPlaceOnZero;
        resizeable.isResizeToStage = isResizeToStage;
        // The application does not follow the stage here, so the outcome depends on the two
        // switches alone.
        resizeable.setViewObject(showViewInApplication(runtime, false)->childByName("background"));
        EXPECT_EQ(resizeable.viewObject()->boundsInParent(), bounds);
    }
}

} // namespace
} // namespace brelvan
