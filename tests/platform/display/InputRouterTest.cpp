/*
 * Checks how pointer and key input finds its target and which events come of it. The fixture
 * listens on the outer clip, so what it records has bubbled up from the card or another child.
 * Tests send raw input or whole taps and drags through the world, then compare or count the
 * recorded names.
 */
#include "platform/display/InputRouter.h"

#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;

class InputRouterTest : public testing::Test {
protected:
    InputRouterTest() {
        const auto note = [this](auto& signal, const std::string& name) {
            // The name is captured by value because the listener outlives this call, while the
            // signal and the parameter do not need to.
            subscriptions.add(signal, [this, name] { events.push_back(name); });
        };
        note(clip->overSignal(), "over");
        note(clip->outSignal(), "out");
        note(clip->pressSignal(), "press");
        note(clip->moveSignal(), "move");
        note(clip->releaseSignal(), "release");
        note(clip->clickSignal(), "click");
        note(clip->doubleClickSignal(), "double");
        subscriptions.add(clip->swipeSignal(), [this](const SwipeEvent& event) {
            events.push_back("swipe " + std::to_string(event.offsetX));
        });
    }

    std::string nameAt(Point point) { return world.stage().objectAt(point)->name(); }

    TestRuntime world;
    // Later siblings lie on top. The ghost covers x 100 to 200 without taking the pointer, the
    // window limits the list to 200 to 250, and the hidden group covers 300 to 400, so the floor
    // is hit at 150, 275 and 350.
    std::shared_ptr<MovieClip> clip = world.showClip(R"(<clip>
        <group name="floor"><rect width="400" height="100"/></group>
        <group name="card"><rect width="100" height="100"/><group name="pip"><rect width="10" height="10"/></group></group>
        <group name="ghost" x="100" pointer="false"><rect width="100" height="100"/></group>
        <rect name="window" x="200" width="50" height="100"/>
        <group name="list" x="200" mask="window"><rect width="100" height="100"/></group>
        <group name="hidden" x="300" visible="false"><rect width="100" height="100"/></group>
    </clip>)");
    // Looked up in clip, so it must stay declared after it.
    std::shared_ptr<MovieClip> card = clip->childByName("card")->as<MovieClip>();
    Subscriptions subscriptions;
    std::vector<std::string> events;
};

TEST_F(InputRouterTest, TheTopmostThingThatTakesTapsGetsThem) {
    const std::vector<std::pair<double, std::string>> cases = {{5, "pip"},    {50, "card"},   {150, "floor"},
                                                               {225, "list"}, {275, "floor"}, {350, "floor"}};
    for (const auto& [x, name] : cases)
        EXPECT_EQ(nameAt({x, 5}), name) << x;

    // Turning off the card's pointer affects only its own area: the pip inside still takes taps,
    // and elsewhere they fall through to the floor. Turning off pointerChildren does the reverse,
    // and the card answers for the pip.
    card->setPointerEnabled(false);
    EXPECT_EQ(nameAt({5, 5}), "pip");
    EXPECT_EQ(nameAt({50, 5}), "floor");
    card->setPointerEnabled(true);
    card->setPointerChildren(false);
    EXPECT_EQ(nameAt({5, 5}), "card");
}

// The first move comes before the press and gives only "over". The shift by (2, 1) while pressed
// is too small for a move, so the release still counts as a click.
TEST_F(InputRouterTest, HoveringAndWobblingAreNoMoves) {
    world.input().move({40, 40});
    world.input().press({50, 50});
    world.input().move({52, 51});
    world.input().release({52, 51});
    EXPECT_THAT(events, ElementsAre("over", "press", "release", "click", "out"));
}

TEST_F(InputRouterTest, OnlyAQuickSecondTapIsADoubleTap) {
    world.tap(*card);
    world.advance(1000);
    world.tap(*card);
    EXPECT_EQ(std::ranges::count(events, "double"), 0);
    // Three taps now follow one another without a pause, yet they make one double tap, so no tap
    // is counted in two pairs.
    world.tap(*card);
    world.tap(*card);
    EXPECT_EQ(std::ranges::count(events, "double"), 1);
}

TEST_F(InputRouterTest, AStrokeIsASwipeAndAReleaseElsewhereIsNoClick) {
    // This stroke runs from x 90 to 20 and never leaves the card, so it is the swipe that rules
    // out the click. The next one ends at 150, off the card.
    world.drag(Point{90, 50}, {-70, 0}, 100);
    world.drag(Point{50, 50}, {100, 0});
    EXPECT_EQ(std::ranges::count(events, "swipe -1"), 1);
    EXPECT_EQ(std::ranges::count(events, "click"), 0);
    EXPECT_GT(std::ranges::count(events, "move"), 2);
}

TEST_F(InputRouterTest, AHandlerMayDropWhatWasTappedAndTheEventStillBubbles) {
    card = TestRuntime::makeClip(R"(<clip><rect width="100" height="100"/></clip>)");
    clip->addChild(card);
    const std::weak_ptr<MovieClip> watched = card;
    // The exchange empties the member first, and the temporary holds the card until
    // removeFromParent returns. After that the test keeps no reference, and the clip's listener
    // must still hear the click.
    subscriptions.add(card->clickSignal(), [this] { std::exchange(card, nullptr)->removeFromParent(); });
    world.tap(Point{50, 50});
    EXPECT_EQ(std::ranges::count(events, "click"), 1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(InputRouterTest, KeysGoToTheFocusWhileItIsShown) {
    subscriptions.add(card->keyDownSignal(), [](KeyEvent& event) { event.isDefaultPrevented = true; });
    world.stage().setFocus(card);
    EXPECT_TRUE(world.key(KeyCode::BACK));
    // The card keeps the focus but is hidden, so its listener no longer gets the key and nothing
    // prevents the default.
    card->setVisible(false);
    EXPECT_FALSE(world.key(KeyCode::BACK));
}

} // namespace
} // namespace brelvan
