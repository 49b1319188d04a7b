/*
 * Checks hand evaluation in two ways: by counting every five-card hand by category and standing,
 * and by a table of seven-card hands with the five cards, the description and the standing
 * expected of each.
 */
#include "sandbox/poker/HandValue.h"

#include "Cards.h"

#include <gmock/gmock.h>

namespace brelvan::sandbox {
namespace {

TEST(HandValue, ReproducesThePublishedCountsOverAllFiveCardHands) {
    const Deck deck = orderedDeck();
    const Card* const end = deck.data() + deck.size();
    int handsByCategory[9] = {};
    // Standings run from 1 to 7462, so index 0 stays unused, and at() throws on a standing beyond
    // the range.
    std::vector<int> handsByStanding(7463);
    // Each pointer starts just after the one before it, so each of the 2,598,960 combinations
    // comes up once.
    for (const Card* a = deck.data(); a != end; ++a)
        for (const Card* b = a + 1; b != end; ++b)
            for (const Card* c = b + 1; c != end; ++c)
                for (const Card* d = c + 1; d != end; ++d)
                    for (const Card* e = d + 1; e != end; ++e) {
                        const Card hand[] = {*a, *b, *c, *d, *e};
                        const HandValue value(hand);
                        ++handsByCategory[static_cast<int>(value.category())];
                        ++handsByStanding.at(value.standing());
                    }

    EXPECT_THAT(handsByCategory,
                testing::ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 40));
    handsByStanding.erase(handsByStanding.begin());
    EXPECT_THAT(handsByStanding, testing::Each(testing::Gt(0)));
}

TEST(HandValue, FindsNamesAndRanksTheBestFiveOfSeven) {
    const struct {
        const char *seven, *five, *description;
        // Lower is better: 10 straight flushes, 156 fours of a kind and 156 full houses come
        // before the best flush, hence its 323.
        int standing;
    } cases[] = {
        {"As Ks Qs Js Ts 9s Ah", "As Ks Qs Js Ts", "Royal Flush, Ace high", 1},
        {"Ac 2c 3c 4c 5c 6d Kc", "Ac 2c 3c 4c 5c", "Straight Flush, Five high", 10},
        {"2c 2d 2h 2s 3c 3d 3h", "2c 2d 2h 2s 3c", "Four of a Kind, Twos", 166},
        {"Kc Kd Kh As Ac Ad 2c", "Kc Kd As Ac Ad", "Full House, Aces over Kings", 167},
        {"Ah Kh Qh Jh 9h 2h Tc", "Ah Kh Qh Jh 9h", "Flush, Ace high", 323},
        {"Ac 2d 3h 4s 5c 6d 6h", "2d 3h 4s 5c 6d", "Straight, Six high", 1608},
        {"Ac Ad Ah Ks Qc 3d 2h", "Ac Ad Ah Ks Qc", "Three of a Kind, Aces", 1610},
        {"Ac Ad Kh Ks Qc Qd 2h", "Ac Ad Kh Ks Qc", "Two Pairs, Aces and Kings", 2468},
        {"Ac Ad Kh Qs Jc 3d 2h", "Ac Ad Kh Qs Jc", "One Pair, Aces", 3326},
        {"Qc Kd Ah 2s 3c Jd 9h", "Qc Kd Ah Jd 9h", "High Card, Ace", 6186},
    };
    for (const auto& [seven, five, description, standing] : cases) {
        SCOPED_TRACE(seven);
        const HandValue value(cards(seven));
        // The expected five keep the order of the seven. Where equal ranks leave a choice, the
        // table expects the card written first, such as 6d rather than 6h in the straight.
        EXPECT_EQ(cardCodes(bestFive(cards(seven))), cardCodes(cards(five)));
        EXPECT_EQ(value.description(), description);
        EXPECT_EQ(value.standing(), standing);
    }
}

} // namespace
} // namespace brelvan::sandbox
