/*
 * Follows the moving parts of the table through whole message sequences: dealt card backs, dealer
 * and blind markers, bets, the pot and winnings. A test sends a message, advances the clock to a
 * chosen moment and reads positions, pile labels or the names of played sounds. Timing is part of
 * what is checked, because values and pictures change at different moments: a bet pile empties at
 * once, while the pot grows only when the collection is over. Many tests send a second message in
 * the middle of an animation to see how the two interact.
 */
#include "app/support/TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brelvan {
namespace {

class TableAnimationsTest : public testing::Test {
protected:
    /// Empty while the pile has no value.
    std::string label(const std::string& pile) const { return app.text(app.felt(pile + ".valueText")); }
    std::string pot() const { return label("tableChipsPot"); }
    Point positionOf(const std::string& name) const { return app.find(app.felt(name)).position(); }
    long timesPlayed(const std::string& sound) { return std::ranges::count(app.audio.takeNames(), sound); }

    /// The card backs that show, as seat and card: "1a 1b 4a ".
    std::string dealtCards() const {
        // The list is ordered by seat and not by the order of the deal, so "1a 7a " also fits a
        // deal that began at seat 7.
        std::string cards;
        for (int seat = 0; seat < 9; ++seat) {
            const std::string number = std::to_string(seat);
            cards += app.isShown(app.felt("cg" + number + ".c1")) ? number + "a " : "";
            cards += app.isShown(app.felt("cg" + number + ".c2")) ? number + "b " : "";
        }
        return cards;
    }

    TableFixture app;
};

TEST_F(TableAnimationsTest, DealsRoundTheListedSeatsTwice) {
    // A card is due every 200, in the order listed: 7, 1, 44 and round again. There is no seat 44,
    // yet it uses up its turn, so nothing changes at 600 and 1200. The empty entry at the end
    // takes no turn. Only the four real cards make a sound.
    app.receive("14e||As,Kh||1||7,1,44,||");
    for (const char* expected : {"7a ", "1a 7a ", "1a 7a ", "1a 7a 7b ", "1a 1b 7a 7b ", "1a 1b 7a 7b "}) {
        app.advance(200);
        EXPECT_EQ(dealtCards(), expected);
    }
    app.advance(5000);
    EXPECT_EQ(timesPlayed("flip_c"), 4);

    app.receive("16||7||||||||");
    EXPECT_EQ(dealtCards(), "1a 1b ");
    // Someone sitting down clears the card backs that lie at the seat.
    app.sit(1);
    EXPECT_EQ(dealtCards(), "");
}

TEST_F(TableAnimationsTest, WhoeverFoldsOrLeavesDuringTheDealGetsNoMoreCards) {
    app.sit(2);
    app.receive("14e||||-1||1,2,3||");
    // Sitting down before the cards arrive does not cancel them: seat 3 still gets both. Seat 1
    // loses the card it has by folding, and seat 2 is skipped because its player leaves before its
    // turn.
    app.sit(3);
    app.advance(200);
    app.receive("16||1||||||||");
    app.receive("11||" + app.player(2).userId() + "||");
    app.advance(2000);
    EXPECT_EQ(dealtCards(), "3a 3b ");
}

TEST_F(TableAnimationsTest, AHandThatEndsDuringTheDealDealsNoMoreUntilTheNextDeal) {
    app.receive("14e||||-1||1,2,3||");
    app.advance(400);
    app.receive("14ee||");
    app.advance(2000);
    EXPECT_EQ(dealtCards(), "");
    EXPECT_EQ(timesPlayed("flip_c"), 2);

    // A second end without a hand in between must not hold up the next deal; seat 4 has both cards
    // by 400.
    app.receive("14ee||");
    app.receive("14e||||-1||4||");
    app.advance(600);
    EXPECT_EQ(dealtCards(), "4a 4b ");
}

TEST_F(TableAnimationsTest, ACardFliesFromTheDealerInFourFrames) {
    const DisplayObject& card = app.find(app.felt("cg6.c1"));
    const Point home = card.position();
    // The card's position is relative to its seat's group, so home minus this way is the dealer's
    // place expressed in the group's coordinates.
    const Point way = positionOf("cg6") - positionOf("mainDealerPos");
    // Off the beat of the frames, so that the card is seen before its first step.
    app.advance(10);
    app.receive("14e||||-1||6||");

    app.advance(200);
    EXPECT_TRUE(card.isShown());
    EXPECT_EQ(std::pair(card.position(), card.rotation()), std::pair(home - way, 40.0));
    app.frames(3);
    // After three of four steps a quarter of the way is left. The rotation has gone from 40 to 52
    // by then and takes its final value of 240 only with the last step.
    EXPECT_EQ(std::pair(card.position(), card.rotation()), std::pair(home - way * 0.25, 52.0));
    app.frames(1);
    EXPECT_EQ(std::pair(card.position(), card.rotation()), std::pair(home, 240.0));
}

TEST_F(TableAnimationsTest, MarkersJumpOnAJoinGlideOnANewHandAndStepAsideFromTheDealerButton) {
    JoinedTableVO table = app.table();
    table.dealer_index = "2";
    table.index_of_big_blind = "2";
    // The joined table names no small blind, so that marker has to stay where it was drawn.
    const Point drawnSmallBlind = positionOf("smallBlindChip");
    app.joinTable(table);
    EXPECT_EQ(positionOf("dealerChip"), positionOf("dealerPos2"));
    // The big blind shares seat 2 with the dealer button and is moved aside so that both can be
    // seen.
    EXPECT_EQ(positionOf("bigBlindChip"), (positionOf("dealerPos2") + Point{25, -15}));
    EXPECT_EQ(positionOf("smallBlindChip"), drawnSmallBlind);

    const auto depthOf = [&](const std::string& name) {
        const DisplayObject& marker = app.find("screen.pokerTable.tableAnimations." + name);
        return marker.parent()->indexOf(marker).value();
    };
    const std::pair<std::string, Point> cases[] = {
        {"0", {0, 15}}, {"1", {-25, 0}}, {"3", {0, -15}}, {"7", {25, 0}}, {"8", {0, 15}}};
    for (const auto& [seat, shift] : cases) {
        // The fields are the dealer, the small blind and the big blind. The first two share a
        // seat, so the small blind is shifted; the big blind at seat 4 is alone and is not.
        app.receive("15e||" + seat + "||" + seat + "||4||");
        app.advance(250);
        // At 250 the button is still on its way, while at 550 it must have arrived.
        EXPECT_NE(positionOf("dealerChip"), positionOf("dealerPos" + seat));
        app.advance(300);
        EXPECT_EQ(positionOf("smallBlindChip"), positionOf("dealerPos" + seat) + shift);
        EXPECT_EQ(positionOf("bigBlindChip"), positionOf("dealerPos4"));
        // The small blind is in front of the button only when it is shifted downwards, as at seats
        // 0 and 8. At 1, 3 and 7 it stays behind.
        EXPECT_EQ(depthOf("smallBlindChip") > depthOf("dealerChip"), shift.y > 0) << seat;
    }
}

TEST_F(TableAnimationsTest, BetsAddUpAndJoinThePotAfterTheyAreCollected) {
    // The player sits down with 100 already bet, so the 300 that follow make $400.
    app.sit(2, app.player(2), "100");
    app.bet(2, "300");
    app.receive("50||||50||");
    EXPECT_EQ(label("pchips2"), "$400");

    app.receive("21e||400||");
    EXPECT_EQ(label("pchips2"), "");
    EXPECT_EQ(timesPlayed("paymoney_dealer"), 1);
    // The collected 400 reach the pot after exactly 1200, on top of the 50 already there.
    app.advance(1199);
    EXPECT_EQ(pot(), "$50");
    app.advance(1);
    EXPECT_EQ(pot(), "$450");

    app.bet(2, "300");
    // A new deal clears the bet that was not collected but leaves the pot as it is, so the joined
    // labels read $450.
    app.receive("14e||||0||||");
    EXPECT_EQ(label("pchips2") + pot(), "$450");
}

TEST_F(TableAnimationsTest, ACollectionIsNeitherLostToTheNextNorCarriedIntoANewHand) {
    app.receive("21e||400||");
    app.advance(500);
    // The second collection arrives while the first is still under way. The first 400 are credited
    // at once and the 30 wait their own 1200.
    app.receive("21e||30||");
    EXPECT_EQ(pot(), "$400");
    app.advance(1200);
    app.receive("21e||5||");
    EXPECT_EQ(pot(), "$430");
    // There were no bets on the table to gather, so no collection made a sound.
    EXPECT_EQ(timesPlayed("paymoney_dealer"), 0);

    // Ends the hand while 5 are still waiting. The empty collection afterwards would bring them
    // into the pot if they had been kept.
    app.receive("14ee||");
    app.advance(5000);
    app.receive("21e||0||");
    EXPECT_EQ(pot(), "");
}

TEST_F(TableAnimationsTest, AWinIsPaidFromTheWinnersBetThenThePotThenTheOtherBets) {
    app.bet(1, "200");
    app.bet(5, "200");
    app.bet(8, "200");
    app.receive("50||||600||");
    app.advance(500);
    // Seat 12 and a negative amount pay nothing. 150 comes from the winner's own 200; 250 takes
    // the last 50 and 200 from the pot; 650 takes the pot's 400, the 200 of seat 1 and 50 of seat
    // 8. The 9000 can only take the 150 that are left.
    const std::pair<std::string, std::string> steps[] = {
        {"18||12||100||0||", "$200 $200 $200 $600"}, {"18||5||-100||0||", "$200 $200 $200 $600"},
        {"18||5||150||0||", "$200 $50 $200 $600"},   {"22||5||250||0||||||||||", "$200  $200 $400"},
        {"22||5||650||0||||||||||", "  $150 "},      {"18||5||9000||0||", "   "},
    };
    for (const auto& [message, piles] : steps) {
        app.receive(message);
        EXPECT_EQ(label("pchips1") + " " + label("pchips5") + " " + label("pchips8") + " " + pot(), piles) << message;
    }
    // One sound for each pile that pays: one for 150, two for 250, three for 650 and one for 9000.
    EXPECT_EQ(timesPlayed("paymoney"), 7);
}

TEST_F(TableAnimationsTest, WinningsLandOnTheWinnersSeatAtAnyScreenSize) {
    app.main.setScale(1.8);
    app.joinTable();
    app.receive("50||||1000||");
    app.advance(500);
    const auto chip = app.find<DisplayContainer>(app.felt("tableChipsPot")).children().back();

    app.receive("18||2||1000||0||");
    // Looks shortly before the flight ends, because a chip that has landed is taken away.
    app.advance(380);
    EXPECT_TRUE(app.find(app.seat(2) + ".background").globalBounds().contains(chip->globalBounds().center()));
}

TEST_F(TableAnimationsTest, EachShareOfASplitPotFliesToItsOwnWinner) {
    app.receive("50||||4000||");
    app.advance(500);
    // Two chips of 2,000.
    const auto& onPile = app.find<DisplayContainer>(app.felt("tableChipsPot")).children();
    const std::vector chips(onPile.end() - 2, onPile.end());
    const auto landsOn = [&](const DisplayObject& chip, int seat) {
        return app.find(app.seat(seat) + ".background").globalBounds().contains(chip.globalBounds().center());
    };

    app.receive("22||2||2000||0||||||||||");
    app.advance(100);
    // Starts the second flight 100 after the first. The upper chip must keep its course to seat 2
    // while the lower one goes to seat 6.
    app.receive("22||6||2000||0||||||||||");
    app.advance(280);
    EXPECT_TRUE(landsOn(*chips[1], 2));
    app.advance(100);
    EXPECT_TRUE(landsOn(*chips[0], 6));
}

} // namespace
} // namespace brelvan
