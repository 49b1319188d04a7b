/*
 * Checks the board of five shared cards and the mapping from card codes to frames. A list of codes
 * is revealed over time, and the tests read the frames of the cards on show at chosen moments,
 * before and after messages that add cards, end the hand or mark the winning ones.
 */
#include "app/components/game/table/cards/Card.h"
#include "app/support/TableFixture.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

using Frames = std::vector<int>;

std::string card(int number) {
    return TableFixture::felt("tableCards.card" + std::to_string(number));
}

Frames shownFrames() {
    // Hidden cards are skipped, so the length of the result is the number of cards on show.
    Frames frames;
    for (int number = 1; number <= 5; ++number) {
        if (AppFixture::isShown(card(number)))
            frames.push_back(AppFixture::frame(card(number)));
    }
    return frames;
}

TEST(Card, FramesRunByRankAndThenBySuit) {
    // A rank takes four frames, in the order c, d, h, s, starting at 2 for 2c: Qh is 2 + 10 * 4 +
    // 2 = 44. An unknown or absent suit gives the rank's first frame, and codes without a valid
    // rank end up below 2.
    const std::pair<const char*, int> cases[] = {{"2c", 2},  {"2s", 5}, {"9s", 33}, {"Tc", 34}, {"Qh", 44}, {"As", 53},
                                                 {"A?", 50}, {"A", 50}, {"1s", 1},  {"Zc", -6}, {"", -1}};
    for (const auto& [code, frame] : cases)
        EXPECT_EQ(Card::frameOf(code), frame) << code;
}

TEST(TableCards, RevealsTheFlopCardByCardAndTheLaterStreetsAtOnce) {
    TableFixture app;
    app.receive("25||2c,2d,2h,||");
    app.advance(399);
    EXPECT_EQ(shownFrames(), Frames{2});
    app.advance(1);
    EXPECT_EQ(shownFrames(), (Frames{2, 3}));
    app.advance(2000);

    // The three cards already out keep their faces although the message names others; only the
    // fourth is new, and it appears without delay.
    app.receive("25||Ac,Ad,Ah,2s||");
    EXPECT_EQ(shownFrames(), (Frames{2, 3, 4, 5}));
    // An unreadable code shows the back of a card, and the sixth code has no place on the board.
    app.receive("25||2c,2d,2h,2s,??,As||");
    app.advance(2000);
    EXPECT_EQ(shownFrames(), (Frames{2, 3, 4, 5, Card::BACK_FRAME}));
}

TEST(TableCards, ANewHandEndsARevealAndAnEmptyCodeStopsIt) {
    TableFixture app;
    for (const char* newHand : {"14ee||", "15e||1||2||3||", "14e||||0||||"}) {
        app.receive("25||2c,2d,2h||");
        app.receive(newHand);
        app.advance(2000);
        EXPECT_EQ(shownFrames(), Frames{}) << newHand;
    }
    // The empty code ends the reveal for good, so 2h behind it never appears.
    app.receive("25||As,,2h||");
    app.advance(2000);
    EXPECT_EQ(shownFrames(), Frames{53});
}

TEST(TableCards, AShowdownRaisesTheWinningCardsAndNamesTheHand) {
    TableFixture app;
    const std::string description = app.felt("tableCards.cardDescriptionText");
    app.receive("25||2c,2d,2h||");
    // The third card of the flop is due at 800, so the whole flop is out before the showdown.
    app.advance(800);
    EXPECT_FALSE(app.isShown(description));

    // The flags 1,0 belong to the cards in order: the first is raised by 10, the second is dimmed,
    // and the third has no flag and stays as it was. The name of the hand is shown with its markup
    // as plain characters.
    app.receive("22||1||0||0||1,0||||Two <b>Pairs||||");
    const auto look = [&](int number) { return std::pair(app.find(card(number)).y(), app.find(card(number)).alpha()); };
    EXPECT_EQ(look(1), std::pair(-10.0, 1.0));
    EXPECT_EQ(look(2), std::pair(0.0, 0.5));
    EXPECT_EQ(look(3), std::pair(0.0, 1.0));
    EXPECT_TRUE(app.isShown(description));
    EXPECT_EQ(app.text(description), "Two <b>Pairs");

    app.receive("14ee||");
    EXPECT_FALSE(app.isShown(app.felt("tableCards.cardDescriptionBackground")));
    // The raised card and the dimmed card look alike again, so no mark is carried into the next
    // hand.
    EXPECT_EQ(look(1), look(2));
}

} // namespace
} // namespace brelvan
