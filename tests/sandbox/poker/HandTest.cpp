/*
 * Plays poker hands from a deck stacked in advance and checks turns, legal bets and payouts. A
 * test deals with chosen stacks, usually feeds in actions while noting whose turn each one was,
 * then moves to the next street or runs the board out and settles. Bets are collected before a
 * street is dealt or the pots are settled.
 */
#include "sandbox/poker/Hand.h"

#include "Cards.h"

#include <gmock/gmock.h>

namespace brelvan::sandbox {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum Move;

/// Blinds of 5 and 10, the button on seat 0.
Hand deal(const Hand::Stacks& stacks, std::string_view holeCards = "", std::string_view board = "2c 7d 9h Js 3c") {
    Deck deck = orderedDeck();
    std::ranges::copy(cards(holeCards), deck.begin());
    // The board lies behind two cards for every possible seat, so its place does not depend on how
    // many play.
    std::ranges::copy(cards(board), deck.begin() + 2 * MAX_SEATS);
    return Hand(stacks, NO_SEAT, {5, 10}, deck);
}

/// Gives the seats that acted.
std::vector<int> play(Hand& hand, std::initializer_list<Action> actions) {
    std::vector<int> seats;
    for (const Action& action : actions) {
        seats.push_back(hand.turn());
        EXPECT_TRUE(hand.act(action)) << "action " << seats.size();
    }
    return seats;
}

void nextStreet(Hand& hand) {
    ASSERT_EQ(hand.turn(), NO_SEAT);
    hand.collect();
    hand.dealStreet();
}

std::vector<Hand::Award> runOut(Hand& hand) {
    EXPECT_TRUE(hand.isBettingOver());
    hand.collect();
    while (!hand.isOver() && hand.turn() == NO_SEAT)
        hand.dealStreet();
    return hand.settle();
}

TEST(Hand, TurnsGoRoundFromTheBlindsAndTheBigBlindHasTheOption) {
    Hand hand = deal({100, 0, 100, 100, 0, 100});
    // Seats 1 and 4 have no chips and are passed over, so the blinds fall on 2 and 3.
    EXPECT_EQ(hand.contender(2).bet, 5);
    EXPECT_EQ(hand.contender(3).bet, 10);
    EXPECT_THAT(play(hand, {{Call}, {Call}, {Fold}, {Check}}), ElementsAre(5, 0, 2, 3));
    nextStreet(hand);
    EXPECT_THAT(play(hand, {{Check}, {Raise, 10}, {Call}, {Call}}), ElementsAre(3, 5, 0, 3));
    EXPECT_EQ(hand.turn(), NO_SEAT);
}

TEST(Hand, HeadsUpTheButtonPostsTheSmallBlindAndActsFirstOnlyBeforeTheFlop) {
    Hand hand = deal({100, 100});
    EXPECT_EQ(hand.smallBlindSeat(), hand.button());
    EXPECT_THAT(play(hand, {{Call}, {Check}}), ElementsAre(0, 1));
    nextStreet(hand);
    EXPECT_THAT(play(hand, {{Check}, {Check}}), ElementsAre(1, 0));
}

TEST(Hand, ARaiseIsAtLeastTheLastOneAndIllegalActionsChangeNothing) {
    Hand hand = deal({200, 200, 200});
    play(hand, {{Raise, 40}});
    for (const Action action : {Action{Check}, {Raise, 69}, {Raise, 201}, {Raise, -1}, {Raise, INT64_MIN}})
        EXPECT_FALSE(hand.act(action));
    EXPECT_EQ(hand.pot(), 55);
    // Seat 1 has 5 in and owes 35. The last raise added 30 to the big blind, so the next must
    // reach 70.
    EXPECT_THAT(hand.options(), FieldsAre(35, true, 70, 200));

    play(hand, {{Call}, {Call}});
    nextStreet(hand);
    EXPECT_FALSE(hand.act({Call}));
    EXPECT_THAT(hand.options(), FieldsAre(0, true, 10, 160));
}

TEST(Hand, ShortAllInsReopenTheBettingOnlyOnceTheyAddUpToAFullRaise) {
    // The raise to 40 added 30. All-ins up to 69 add only 29 more, so the first raiser may not
    // raise again; 70 makes it a full 30.
    for (const Chips secondAllIn : {69, 70}) {
        Hand hand = deal({50, secondAllIn, 500, 500});
        play(hand, {{Raise, 40}, {AllIn}, {AllIn}});
        EXPECT_THAT(hand.options(), FieldsAre(secondAllIn - 10, true, secondAllIn + 30, 500));
        play(hand, {{Call}});
        EXPECT_EQ(hand.act({AllIn}).has_value(), secondAllIn == 70);
    }
}

TEST(Hand, EachSidePotGoesToTheBestOfThoseWhoPaidIntoIt) {
    Hand hand = deal({30, 80, 200, 500}, "Ah Ad Kh Kd 4h 5d Qh Qd");
    play(hand, {{AllIn}, {Call}, {Call}, {Call}});
    // Nobody matches more than 200 of seat 3's 500, so 300 go back and 30 + 80 + 200 + 200 stay.
    EXPECT_THAT(hand.collect(), FieldsAre(510, 300, 3));
    // The pots are 4 x 30, 3 x 50 and 2 x 120; seat 3 ends with 240 + 300.
    EXPECT_THAT(runOut(hand),
                ElementsAre(FieldsAre(0, 120, 120, false), FieldsAre(1, 150, 150, true), FieldsAre(3, 240, 540, true)));
}

TEST(Hand, EqualHandsSplitThePotAndTheOddChipGoesLeftOfTheButton) {
    Hand hand = deal({50, 50, 50}, "Ah Kd 4h 5d As Kc");
    play(hand, {{AllIn}, {Fold}, {Call}});
    // The folded small blind makes the pot 50 + 5 + 50 = 105.
    EXPECT_THAT(runOut(hand), ElementsAre(FieldsAre(2, 53, 53, false), FieldsAre(0, 52, 52, false)));
}

TEST(Hand, ABlindThatIsAllInForLessLeavesNothingToDecide) {
    Hand hand = deal({100, 3}, "4h 5d Ah Ad");
    // Only 3 of the small blind's 5 are matched, so 2 go back.
    EXPECT_THAT(runOut(hand), ElementsAre(FieldsAre(1, 6, 6, false)));
    EXPECT_EQ(hand.contender(0).stack, 97);
}

TEST(Hand, WhatLeaversHaveStakedStaysInThePot) {
    Hand hand = deal({20, 500, 500}, "Ah Ad 4h 5d");
    play(hand, {{AllIn}, {Raise, 100}, {Raise, 300}});
    hand.forfeit(2);
    // Seat 2's 300 stay in: 3 x 20 for seat 0, then 80 + 280 for seat 1.
    EXPECT_THAT(runOut(hand), ElementsAre(FieldsAre(0, 60, 60, false), FieldsAre(1, 360, 760, true)));
}

} // namespace
} // namespace brelvan::sandbox
