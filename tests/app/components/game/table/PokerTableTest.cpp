/*
 * Checks how the nine seats and the user's own cards react to server messages about joining,
 * leaving, turns, deals, folds and showdowns. Most checks go through one helper that turns the
 * state of a child across the seats into a string of seat numbers, so a single comparison covers
 * both the seats that should show it and those that should not. Messages are sent in sequence to
 * one application, so later expectations build on the state left by earlier ones.
 */
#include "app/support/TableFixture.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

/// The numbers of the seats that show that child: "035".
std::string seatsShowing(const std::string& child) {
    // The numbers come in rising order, and an empty string means that no seat shows the child.
    std::string numbers;
    for (int i = 0; i < 9; ++i) {
        if (AppFixture::isShown(TableFixture::seat(i) + "." + child))
            numbers += std::to_string(i);
    }
    return numbers;
}

TEST(PokerTable, OffersTheTablesFreeSeatsWhileTheUserHasNone) {
    TableFixture app;
    JoinedTableVO table = app.table();
    // The count is limited to the nine seats there are, so 12 offers 0 to 8, and an empty count
    // offers none. The last case leaves a table of six seats, on which the rest of the test
    // relies.
    const std::pair<std::string, std::string> cases[] = {{"12", "012345678"}, {"", ""}, {"2", "01"}, {"6", "012345"}};
    for (const auto& [seatCount, offered] : cases) {
        table.max_connected_users = seatCount;
        app.joinTable(table);
        EXPECT_EQ(seatsShowing("freeButton"), offered) << seatCount;
        EXPECT_FALSE(app.isShown(app.seat(9)));
    }

    app.sit(1);
    app.sit(2);
    app.sit(4, app.user());
    // User 102 leaves seat 2, but the user still sits at seat 4, so the empty seat is not offered.
    app.receive("11||102||");
    EXPECT_EQ(seatsShowing("freeButton"), "");
    EXPECT_EQ(seatsShowing("userPanel"), "14");

    // User 77 is the user. With seat 4 given up, the free seats of the six are offered again,
    // while seat 1 remains taken.
    app.receive("11||77||");
    EXPECT_EQ(seatsShowing("freeButton"), "02345");
    app.tap(app.seat(3) + ".freeButton");
    EXPECT_EQ(app.popups(), std::vector<std::string>{"cashierDialog"});
}

TEST(PokerTable, OneSeatAtATimeHasTheTurn) {
    TableFixture app;
    app.fillSeats();
    // A turn moves when another seat is named and ends with -1, with the end of a hand or with a
    // new deal. The steps name a seat before each of those, so that there is a turn to clear.
    const std::pair<std::string, std::string> steps[] = {{"48||3||", "3"},         {"48||5||", "5"}, {"48||-1||", ""},
                                                         {"48||8||", "8"},         {"14ee||", ""},   {"48||1||", "1"},
                                                         {"14e||As,Kh||0||||", ""}};
    for (const auto& [message, inTurn] : steps) {
        app.receive(message);
        EXPECT_EQ(seatsShowing("timer"), inTurn) << message;
        EXPECT_EQ(seatsShowing("shade"), inTurn) << message;
    }
}

TEST(PokerTable, ShowsTheUsersCardsUntilTheHandEndsAndDimsThemOnTheUsersFold) {
    TableFixture app;
    app.fillSeats();
    const std::string ownCard = "screen.pokerTable.playerCards.card2";
    EXPECT_FALSE(app.isShown(ownCard));

    // The fields are the user's cards, the user's seat and the seats dealt in. The second card,
    // Tc, is the one checked, at frame 34.
    app.receive("14e||As,Tc||0||0,1||");
    // Seat 1 folds, which must leave the user's cards at full strength; only the fold of seat 0
    // dims them, both the large ones and those at the seat.
    app.receive("16||1||||||||");
    EXPECT_TRUE(app.isShown(ownCard));
    EXPECT_EQ(app.frame(ownCard), 34);
    EXPECT_EQ(app.find(ownCard).alpha(), 1);
    EXPECT_EQ(seatsShowing("playerCards2"), "0");

    app.receive("16||0||||||||");
    EXPECT_EQ(app.find(ownCard).alpha(), 0.5);
    EXPECT_EQ(app.find(app.seat(0) + ".playerCards2.card1").alpha(), 0.5);

    // Seat 4 shows its cards, so that the end of the hand has both kinds of seat cards to clear.
    app.receive("26||4:2c,2d||");
    app.receive("14ee||");
    EXPECT_FALSE(app.isShown(ownCard));
    EXPECT_EQ(seatsShowing("playerCards") + seatsShowing("playerCards2"), "");
}

TEST(PokerTable, ADealThatGivesTheUserNoCardsShowsNoneOfTheUsersOwn) {
    TableFixture app;
    const std::string ownCards = "screen.pokerTable.playerCards";
    app.receive("14e||||-1||1,2||");
    EXPECT_FALSE(app.isShown(ownCards));

    app.fillSeats();
    // A full pair comes before the cases without one, so cards left over from the previous deal
    // would be noticed. A single card, as in "As,", counts as none.
    const std::pair<std::string, bool> deals[] = {{"14e||As,Tc||0||0,1||", true},
                                                  {"14e||||0||1,2||", false},
                                                  {"14e||As,||0||1,2||", false},
                                                  {"14e||As,Tc||0||0,1||", true},
                                                  {"14e||||-1||1,2||", false}};
    for (const auto& [deal, isDealtIn] : deals) {
        app.receive(deal);
        EXPECT_EQ(app.isShown(ownCards), isDealtIn) << deal;
        EXPECT_EQ(seatsShowing("playerCards2"), isDealtIn ? "0" : "") << deal;
    }
}

TEST(PokerTable, AnOpenMenuIsTheOnlyOneAndCoversNoOtherSeatNorTheBoard) {
    TableFixture app;
    app.fillSeats();
    // Turns up two cards at each seat, so that there are cards for a menu to collide with.
    app.receive("26||0:2c,2d;1:3c,3d;2:4c,4d;3:5c,5d;4:6c,6d;5:7c,7d;6:8c,8d;7:9c,9d;8:Tc,Td||");
    app.receive("22||2||0||0||1,1,1,1,1||1:1,1;2:1,1;3:1,1;4:1,1;5:1,1;6:1,1;7:1,1;8:1,1||Pairs||||");

    for (int opener = 0; opener < 9; ++opener) {
        app.tap(app.seat(opener) + ".showProfileMenuButton");
        // The menu of the previous opener is not closed by the test; opening the next one has to
        // do that.
        EXPECT_EQ(seatsShowing("profileMenuPanel"), std::to_string(opener));

        // Holds 27 entries for each opener: these three and three parts of each of the eight other
        // seats. The opener's own parts are left out, as its menu may cover them.
        std::vector<std::string> others = {app.felt("tableCards"), "screen.pokerTable.playerCards", "screen.topBar"};
        for (int other = 0; other < 9; ++other) {
            for (const char* part : {".userPanel", ".playerCards", ".giftContainer"}) {
                if (other != opener)
                    others.push_back(app.seat(other) + part);
            }
        }
        // The box around a tilted card and its shadow is larger than the card.
        const Rect menu = app.find(app.seat(opener) + ".profileMenuPanel").globalBounds().grown(-3);
        for (const std::string& other : others)
            EXPECT_FALSE(menu.intersects(app.find(other).globalBounds())) << opener << " covers " << other;
    }
}

} // namespace
} // namespace brelvan
