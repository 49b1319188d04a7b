/*
 * Checks that the panel has a refresh scheduled just while it has both a view and a delay above
 * zero, whichever of the two is set first.
 */
#include "app/components/lobby/InviteFriendsPanel.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

TEST(InviteFriendsPanel, RefreshesOnlyWhileBoundAndGivenADelay) {
    TestRuntime runtime;
    // Empty when nothing is scheduled, otherwise the time of the next wake-up.
    const auto nextRefresh = [&runtime] { return runtime.runtime().nextWake(); };
    InviteFriendsPanel panel;
    panel.setRefreshDelay(4000);
    EXPECT_FALSE(nextRefresh());

    panel.setViewObject(runtime.showClip("<clip><group name='userPanel3'/></clip>"));
    EXPECT_FALSE(panel.child("userPanel3")->visible());
    EXPECT_EQ(nextRefresh(), runtime.clock.now() + 4000);

    panel.setRefreshDelay(0);
    EXPECT_FALSE(nextRefresh());
    panel.setRefreshDelay(500);
    EXPECT_EQ(nextRefresh(), runtime.clock.now() + 500);
    // Taking the view away must cancel the pending refresh, although the delay is still 500.
    panel.setViewObject(nullptr);
    EXPECT_FALSE(nextRefresh());
}

} // namespace
} // namespace brelvan
