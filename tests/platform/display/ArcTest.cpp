#include "platform/display/Arc.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Renderer.h"
#include "support/RecordingPainter.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brelvan {
namespace {

constexpr double NEAR = 1e-9;
/// Clips write their numbers to six places.
constexpr double WRITTEN = 1e-5;

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, NEAR);
    EXPECT_NEAR(actual.y, expected.y, NEAR);
    EXPECT_NEAR(actual.width, expected.width, NEAR);
    EXPECT_NEAR(actual.height, expected.height, NEAR);
}

TEST(Arc, ItsBoxHoldsTheOutlineWhereverItCrossesAnAxis) {
    // From three o'clock down to six: only the two ends count.
    expectNear(Arc({.radius = 10, .startAngle = 90, .sweep = 90, .width = 2}).localBounds(), {-1, -1, 12, 12});
    // Over the top, which lies beyond both ends.
    const double corner = 10 * std::sqrt(0.5);
    expectNear(Arc({.radius = 10, .startAngle = -45, .sweep = 90, .width = 2}).localBounds(),
               {-corner - 1, -11, 2 * corner + 2, 11 - corner + 1});
    // Drawn backwards, the same outline.
    expectNear(Arc({.radius = 10, .startAngle = 45, .sweep = -90, .width = 2}).localBounds(),
               {-corner - 1, -11, 2 * corner + 2, 11 - corner + 1});
}

/// The arcs that a frame of the turn ring shows, in the order of their angles.
std::vector<ArcStyle> ringArcs(Stage& stage) {
    const RecordingPainter painter(stage);
    std::vector<ArcStyle> arcs;
    for (const auto& [centre, arc] : painter.arcs)
        arcs.push_back(arc);
    std::sort(arcs.begin(), arcs.end(),
              [](const ArcStyle& a, const ArcStyle& b) { return a.startAngle < b.startAngle; });
    return arcs;
}

TEST(Arc, TheTurnRingDrainsInOneUnbrokenLineAndAStepRepaintsOnlyItsEnd) {
    constexpr double START = -126;
    constexpr double WHOLE_SWEEP = 252;
    constexpr int LAST_FRAME = 119;
    TestRuntime world;
    const auto ring = ClipLibrary(builtInAssets()).create("TurnTimerRing");
    world.stage().addChild(ring);
    ring->setPosition({100, 100});

    Color gold;
    for (int frame = 1; frame <= LAST_FRAME; ++frame) {
        ring->gotoAndStop(frame);
        const std::vector<ArcStyle> arcs = ringArcs(world.stage());
        ASSERT_FALSE(arcs.empty()) << frame;
        double end = START;
        for (const ArcStyle& arc : arcs) {
            EXPECT_NEAR(arc.startAngle, end, WRITTEN) << frame;
            end = arc.startAngle + arc.sweep;
            EXPECT_EQ(arc.color, arcs.front().color) << frame;
        }
        EXPECT_NEAR(end - START, WHOLE_SWEEP * (120 - frame) / LAST_FRAME, WRITTEN) << frame;
        if (frame == 1)
            gold = arcs.front().color;
        const Color expected = frame > 96 ? Color::fromRgb(0xFF4D5A) : frame > 74 ? Color::fromRgb(0xFF9A3C) : gold;
        EXPECT_EQ(arcs.front().color, expected) << frame;
    }
    ring->gotoAndStop(120);
    EXPECT_TRUE(ringArcs(world.stage()).empty());

    const auto repaintedArea = [&](int from, int to) {
        Renderer renderer(world.stage());
        ring->gotoAndStop(from);
        renderer.collectChanges();
        ring->gotoAndStop(to);
        double area = 0;
        for (const Rect& region : renderer.collectChanges())
            area += region.width * region.height;
        return area;
    };
    // Turning orange repaints the whole ring; a step of the drain, a small part of it.
    EXPECT_LT(repaintedArea(40, 41) * 4, repaintedArea(74, 75));
}

} // namespace
} // namespace brelvan
