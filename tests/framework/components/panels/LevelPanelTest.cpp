/*
 * Tests how a LevelPanel turns a level into lit segments, a caption and the visibility of its
 * clip. Level and maximum may change at any time after binding, and a level set before binding is
 * applied when the clip arrives.
 */
#include "framework/components/panels/LevelPanel.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

class LevelPanelTest : public testing::Test {
protected:
    /// Such as "##---".
    std::string segments() const {
        std::string row;
        // A segment is lit when its two-frame clip stands on frame 2.
        for (const char* name : {"sp1", "sp2", "sp3", "sp4", "sp5"})
            row += panel.child<MovieClip>(name)->currentFrame() == 2 ? '#' : '-';
        return row;
    }

    TestRuntime runtime;
    std::shared_ptr<MovieClip> clip = runtime.showClip(R"(<clip>
        <text name="levelText" width="90" height="20"/>
        <repeat index="i" from="1" to="5"><group name="sp{i}" frames="2"/></repeat>
    </clip>)");
    LevelPanel panel;
};

TEST_F(LevelPanelTest, LightsTheNearestNumberOfSegments) {
    panel.setViewObject(clip);
    // With a maximum of 50 a segment is worth 10 levels, rounded to the nearest: 14 gives 1.4 and
    // one segment, 15 gives 1.5 and two. Levels beyond the maximum light five.
    const std::pair<int, std::string> cases[] = {{4, "-----"},  {14, "#----"},  {15, "##---"},
                                                 {50, "#####"}, {999, "#####"}, {-3, "-----"}};
    for (const auto& [level, row] : cases) {
        panel.setLevel(level);
        EXPECT_EQ(segments(), row) << level;
        // Visibility depends on the level, not on the segments: level 4 lights none but is shown.
        EXPECT_EQ(clip->visible(), level > 0) << level;
    }

    panel.setLevel(6);
    panel.setMaxLevel(10);
    EXPECT_EQ(segments(), "###--");
    // A maximum of zero must light nothing rather than be divided by.
    panel.setMaxLevel(0);
    EXPECT_EQ(segments(), "-----");
}

TEST_F(LevelPanelTest, CanStayInViewWithoutALevel) {
    panel.isHideOnEmpty = false;
    panel.setLevel(0);
    panel.setViewObject(clip);

    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(panel.child<TextField>("levelText")->text(), "Level 0");
}

} // namespace
} // namespace brelvan
