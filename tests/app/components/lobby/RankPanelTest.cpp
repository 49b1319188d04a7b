/*
 * Plays a small looping clip under the panel and checks that it alternates between the two ranks,
 * stays hidden while no rank above zero has been shown, and does not hide again afterwards.
 */
#include "app/components/lobby/RankPanel.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

/// A device has no ranks to give, so the test gives them.
struct RankedPanel : RankPanel {
    using RankPanel::rankCountry;
    using RankPanel::rankWorld;
};

TEST(RankPanel, ComesIntoViewWithTheFirstRealRankAndStays) {
    TestRuntime runtime;
    const auto clip = runtime.showClip(R"(
        <clip frames="4" play="true">
          <label name="rankCountry" frame="3"/>
          <text name="rankText" width="80" height="20"/>
        </clip>)");
    RankedPanel panel;
    panel.setViewObject(clip);
    runtime.frames(6);
    EXPECT_FALSE(clip->visible());

    panel.rankWorld = "0";
    panel.rankCountry = "15";
    const std::pair<std::string, bool> turns[] = {{"0", false}, {"15", true}, {"0", true}};
    for (const auto& [text, isVisible] : turns) {
        // Two frames are half the loop, so the turns show the world rank, the country rank and the
        // world rank again.
        runtime.frames(2);
        EXPECT_EQ(panel.child<TextField>("rankText")->text(), text);
        EXPECT_EQ(clip->visible(), isVisible);
    }
}

} // namespace
} // namespace brelvan
