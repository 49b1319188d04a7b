/*
 * Tests a pile of chips apart from the table: how an amount becomes chips, how the label follows
 * the total, and how chips fly off while the value drops. The table fixture supplies the chip
 * values and the clock, while the pile works on a view of its own. The chips are read from the
 * children of that view, so chips in flight count until they are removed.
 */
#include "app/components/game/table/animations/ChipsPot.h"

#include "app/support/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brelvan {
namespace {

/// At a table whose chips are 10, 20, 50, 100, 200, 1,000 and so on.
class ChipsPotTest : public testing::Test {
protected:
    ChipsPotTest() { pile.setViewObject(view); }

    /// Bottom first.
    std::vector<std::shared_ptr<MovieClip>> chips() const {
        std::vector<std::shared_ptr<MovieClip>> found;
        for (const auto& child : view->children()) {
            if (const auto chip = child->as<MovieClip>())
                found.push_back(chip);
        }
        return found;
    }

    std::vector<double> denominations() const {
        std::vector<double> values;
        // Frames count from one and COINS from zero; at() throws on a frame that has no coin.
        for (const auto& chip : chips())
            values.push_back(ChipsPot::COINS.at(chip->currentFrame() - 1));
        return values;
    }

    TableFixture app;
    std::shared_ptr<MovieClip> view = createClip("ChipPile");
    ChipsPot pile;
};

TEST_F(ChipsPotTest, BreaksAmountsIntoChips) {
    // The chips suggest an amount and need not add up to it: 250 is drawn as 200, 200 and 50. No
    // kind appears more than four times here, even for 1e16, and 9 is below the smallest chip, so
    // it gets none.
    const std::pair<double, std::vector<double>> cases[] = {
        {250, {200, 200, 50}},
        {999, {200, 200, 200, 200, 100, 100, 50, 50, 20, 20, 20}},
        {9, {}},
        {1e16, {1e7, 1e7, 1e7, 1e7}},
    };
    for (const auto& [amount, expected] : cases) {
        pile.clearChips();
        pile.addChips(amount);
        EXPECT_EQ(denominations(), expected) << amount;
    }
}

TEST_F(ChipsPotTest, AddsOnlyPositiveNumbersAndLabelsTheTotal) {
    const auto label = pile.child<TextField>("valueText");
    EXPECT_FALSE(label->visible());
    // Zero, negative, NaN and infinite amounts are ignored, which leaves 1000 + 250 = 1250, shown
    // as $1.25K. A NaN let into the total would spoil all later sums.
    for (const double value : {1000.0, 0.0, -5.0, std::nan(""), HUGE_VAL, 250.0})
        pile.addChips(value);

    EXPECT_EQ(label->text(), "$1.25K");
    EXPECT_NEAR(pile.child("background")->boundsInParent().center().x, 0, 1e-9);
    EXPECT_NEAR(pile.child("background")->width(), label->width() + 10, 1e-9);
    app.advance(420);
    EXPECT_EQ(chips().front()->position(), (Point{-13.5, -3}));
    EXPECT_EQ(chips().back()->position(), (Point{-13.5, -15}));
}

TEST_F(ChipsPotTest, AFlightIsATrailThatOverridesTheSettling) {
    pile.addChips(250);
    const auto flying = chips();
    const Point start = flying[0]->position();
    // No time has passed since the chips were added, so the flight starts while they would still
    // be settling. The value drops at once, although the chips remain visible until they land.
    pile.moveTo({-200, 0});
    EXPECT_EQ(pile.chipsValue(), 0);

    app.advance(39);
    // The chips spread out 10 apart, measured from where the bottom one started: 10, 20 and 30.
    // The bottom chip is last in the trail and disappears at 400.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR((flying[i]->position() - start - Point{10.0 * (i + 1), 0}).length(), 0, 1e-9) << i;
    app.advance(360);
    EXPECT_EQ(chips(), std::vector{flying[0]});
    app.advance(1);
    EXPECT_TRUE(chips().empty());
}

TEST_F(ChipsPotTest, APartOfTheValueTakesItsShareOffTheTop) {
    // An amount of 9 has no chip that could fly, so the move leaves the value in place.
    pile.addChips(9);
    pile.moveTo({100, 0});
    EXPECT_EQ(pile.chipsValue(), 9);

    pile.addChips(241);
    // The chips leave in proportion to the value: 50 of 250 is a fifth, then 100 of the remaining
    // 200 is a half. What stays is worth 100 but still shows two chips of 200 from the bottom.
    pile.moveTo({100, 0}, 50);
    pile.moveTo({100, 0}, 100);
    app.advance(400);
    EXPECT_EQ(pile.chipsValue(), 100);
    EXPECT_EQ(denominations(), (std::vector<double>{200, 200}));

    // Asking for more than the pile holds takes all of it. No time passes before the next chips
    // are added, so the old ones must be gone from the view by then.
    pile.moveTo({100, 0}, 5000);
    pile.addChips(20);
    EXPECT_EQ(denominations(), std::vector<double>{20});
}

} // namespace
} // namespace brelvan
