/*
 * Checks display objects from four sides: nested transforms, stage events, tweens and picture
 * loading. Clips are built from inline XML, and the fixture collects what signals report in
 * events, so a test can compare both content and order. Time and network answers come from the
 * test world, which makes tween positions and load results exact.
 */
#include "platform/display/PictureLoader.h"
#include "platform/display/Shape.h"
#include "platform/display/Tweens.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <cmath>

namespace brelvan {
namespace {

using testing::ElementsAre;

class DisplayListTest : public testing::Test {
protected:
    TestRuntime world;
    Subscriptions subscriptions;
    std::vector<std::string> events;
};

// The box is turned by 90 degrees, so its height of 20 becomes its width, and the scale of 2 makes
// that 40. Its point (30, 0) turns to (0, 30), moves to (10, 30) in the group, and lands at 100 +
// 20 and 50 + 60 on the stage.
TEST_F(DisplayListTest, SizesAndPointsFollowTheTransforms) {
    const auto clip = world.showClip(R"(<clip><group name="inner" x="100" y="50" scale="2">
        <rect name="box" x="10" width="30" height="20" rotation="90"/></group></clip>)");
    const auto inner = clip->childByName("inner")->as<MovieClip>();
    const auto box = inner->childByName("box");

    EXPECT_NEAR(inner->width(), 40, 1e-9);
    EXPECT_NEAR((box->localToGlobal({30, 0}) - Point{120, 110}).length(), 0, 1e-9);
    EXPECT_NEAR((box->globalToLocal({120, 110}) - Point{30, 0}).length(), 0, 1e-9);

    // The unscaled height is 30, so 15 needs a scale of 0.5. A NaN position is ignored and x stays
    // 100.
    inner->setHeight(15);
    inner->setX(std::nan(""));
    EXPECT_NEAR(inner->scaleY(), 0.5, 1e-9);
    EXPECT_EQ(inner->x(), 100);
}

TEST_F(DisplayListTest, DescendantsHearOfTheStageOnlyWhenTheyComeOrGo) {
    const auto clip = TestRuntime::makeClip(R"(<clip><rect name="leaf"/></clip>)");
    const auto leaf = clip->childByName("leaf");
    subscriptions.add(leaf->addedToStageSignal(), [&] { events.emplace_back("added"); });
    subscriptions.add(leaf->removedFromStageSignal(), [&] { events.emplace_back("removed"); });

    const auto layer = std::make_shared<Sprite>();
    world.stage().addChild(layer);
    world.stage().addChild(clip);
    // Moving the clip between two parents that are both on the stage fires neither signal.
    layer->addChild(clip);
    // The layer is by now the clip's parent, so this would close a cycle; it is refused and the
    // layer stays on the stage.
    clip->addChild(layer);
    EXPECT_EQ(layer->parent(), &world.stage());
    layer->removeFromParent();

    EXPECT_THAT(events, ElementsAre("added", "removed"));
    EXPECT_FALSE(leaf->isShown());
}

TEST_F(DisplayListTest, ATweenSlowsToItsTargetAndALaterOneReplacesIt) {
    const auto shape = std::make_shared<Shape>();
    tweens().moveTo(*shape, {1000, 0}, 5000);
    tweens().moveTo(*shape, {100, 40}, 320);
    // The shape dies with this statement, and its tween must not keep the program awake for the
    // 9000.
    tweens().moveTo(*std::make_shared<Shape>(), {1, 1}, 9000);

    world.advance(160);
    // Half the time covers three quarters of the way, as 1 - 0.5 * 0.5 gives for a quadratic
    // slowdown.
    EXPECT_EQ(shape->position(), (Point{75, 30}));
    world.advance(160);
    EXPECT_EQ(shape->position(), (Point{100, 40}));
    EXPECT_FALSE(world.runtime().nextWake());
}

TEST_F(DisplayListTest, APictureLoaderReportsEachLoadAndMayBeFreedByItsListener) {
    auto loader = std::make_shared<PictureLoader>();
    subscriptions.add(loader->errorSignal(), [&] { events.emplace_back("error"); });
    subscriptions.add(loader->completeSignal(), [&] {
        events.push_back(std::to_string(static_cast<int>(loader->width())));
        // Drops the test's reference while the loader is still firing its own signal.
        loader.reset();
    });

    loader->load("http://pictures.test/gone");
    world.network.request("gone").fail();
    loader->load("http://pictures.test/text");
    world.network.request("text").respond("not a picture");
    loader->load("http://pictures.test/face");
    world.network.request("face").respond(FakePictureDecoder::picture(80, 60));

    EXPECT_THAT(events, ElementsAre("error", "error", "80"));
}

} // namespace
} // namespace brelvan
