#include "sandbox/poker/Bot.h"

#include "sandbox/Random.h"

#include <algorithm>
#include <cmath>

namespace brelvan::sandbox {

namespace {

// Few enough that a bot misjudges a hand now and then.
constexpr int TRIALS = 40;

constexpr double DOUBT_PER_RIVAL = 0.01;
constexpr double STRENGTH_TO_CALL = 0.3;
constexpr double STRENGTH_TO_RAISE = 0.66;
constexpr double WEIGHT_OF_POT_ODDS = 0.5;
// A big bet speaks of better cards than the random ones that the estimate is made against.
constexpr double RESPECT_PER_DOUBLING = 0.065;
constexpr double MOST_RESPECT = 0.27;
constexpr int RAISE_PERCENT = 70;
constexpr int BLUFF_PERCENT = 10;

/// How often the cards win against one unknown hand when the board is dealt out at random.
double winningChance(const std::vector<Card>& known, Random& random) {
    std::vector<Card> unseen;
    for (const Card& card : orderedDeck()) {
        if (std::find(known.begin(), known.end(), card) == known.end())
            unseen.push_back(card);
    }

    // Own cards, board, the rival's cards: each player's seven lie side by side.
    std::array<Card, 2 + BOARD_SIZE + 2> cards;
    std::reverse_copy(known.begin(), known.end(), cards.begin());
    double wins = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        int last = static_cast<int>(unseen.size()) - 1;
        for (std::size_t i = known.size(); i < cards.size(); ++i, --last) {
            std::swap(unseen[random.between(0, last)], unseen[last]);
            cards[i] = unseen[last];
        }
        const HandValue own{std::span(cards).first(2 + BOARD_SIZE)};
        const HandValue rival{std::span(cards).last(2 + BOARD_SIZE)};
        wins += own > rival ? 1 : own == rival ? 0.5 : 0;
    }
    return wins / TRIALS;
}

/// Between two fifths of the pot and all of it, in whole big blinds.
Action sizedRaise(const Hand& hand, Random& random) {
    const Hand::Options options = hand.options();
    const Chips called = hand.contender(hand.turn()).bet + options.toCall;
    const Chips wanted = called + (hand.pot() + options.toCall) / 10 * random.between(4, 10);
    const Chips rounded = wanted - wanted % hand.blinds().big;
    return {Move::Raise, std::clamp(rounded, options.minRaiseTo, options.maxRaiseTo)};
}

double ratio(Chips part, Chips whole) {
    return static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace

Action chooseBotAction(const Hand& hand, double boldness, Random& random) {
    const Hand::Options options = hand.options();
    const auto rivals = static_cast<double>(hand.liveSeats().size() - 1);
    const double strength = winningChance(hand.cardsOf(hand.turn()), random) + boldness - DOUBT_PER_RIVAL * rivals;
    const double doublings = std::log2(std::max(1.0, ratio(options.toCall, hand.blinds().big)));
    const double respect = std::min(MOST_RESPECT, RESPECT_PER_DOUBLING * doublings);
    const double price = respect + WEIGHT_OF_POT_ODDS * ratio(options.toCall, hand.pot() + options.toCall);

    const bool isStrong = strength > STRENGTH_TO_RAISE + respect && random.chance(RAISE_PERCENT);
    const bool isBluffing = options.toCall == 0 && random.chance(BLUFF_PERCENT);
    if (options.mayRaise && (isStrong || isBluffing))
        return sizedRaise(hand, random);
    if (options.toCall == 0)
        return {Move::Check};
    return {strength > STRENGTH_TO_CALL + price ? Move::Call : Move::Fold};
}

} // namespace brelvan::sandbox
