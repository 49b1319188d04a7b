/*
 * Packs the worth of a hand into one integer, so that comparing hands is comparing numbers.
 * `evaluate` gathers the cards into sets of ranks, tries the categories from the best down and
 * gives the first match to `pack`. Names and descriptions are read back out of those bits.
 * `standing` looks the value up in a list of the possible ones, built once by running `evaluate`
 * over generated hands.
 */
#include "sandbox/poker/HandValue.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace brelvan::sandbox {

namespace {

/// Bit r stands for rank r.
using Ranks = std::uint32_t;

constexpr int HAND_SIZE = 5;
constexpr int ACE = RANK_COUNT - 1;
constexpr Ranks ALL_RANKS = (1U << RANK_COUNT) - 1;

Ranks highest(Ranks ranks, int count) {
    while (std::popcount(ranks) > count)
        ranks &= ranks - 1;
    return ranks;
}

/// The top card of the best straight, if there is one.
Ranks straightTop(Ranks ranks) {
    // The ace is copied below the two, which moves every rank up one bit. Ace to five then fills
    // bits 0 to 4, only bit 4 survives the shifts, and moving back gives bit 3, the five.
    const Ranks withLowAce = ranks << 1 | ranks >> ACE;
    const Ranks tops = withLowAce & withLowAce << 1 & withLowAce << 2 & withLowAce << 3 & withLowAce << 4;
    return highest(tops >> 1, 1);
}

// Category above made ranks above kickers, thirteen bits for each of the last two, so a kicker
// decides only between hands otherwise equal.
std::uint32_t pack(Category category, Ranks made, Ranks kickers = 0) {
    return (static_cast<std::uint32_t>(category) << RANK_COUNT | made) << RANK_COUNT | kickers;
}

std::uint32_t evaluate(std::span<const Card> cards) {
    Ranks suits[SUIT_COUNT] = {};
    Ranks all = 0, pairs = 0, trips = 0, quads = 0;
    for (const Card& card : cards) {
        const Ranks rank = 1U << card.rank;
        suits[card.suit] |= rank;
        // From the rarest set down, so that each test sees only the cards before this one; the
        // other way round, a single card would pass as four of a kind.
        quads |= trips & rank;
        trips |= pairs & rank;
        pairs |= all & rank;
        all |= rank;
    }
    Ranks flush = 0;
    for (const Ranks suit : suits) {
        if (std::popcount(suit) >= HAND_SIZE)
            flush = suit;
    }
    trips = highest(trips, 1);

    if (const Ranks top = straightTop(flush))
        return pack(Category::StraightFlush, top);
    if (quads)
        return pack(Category::FourOfAKind, quads, highest(all & ~quads, 1));
    // `pairs` also holds the rank of the trips, so the two differ only when there is another pair
    // or a second three of a kind.
    if (trips && pairs != trips)
        return pack(Category::FullHouse, trips, highest(pairs & ~trips, 1));
    if (flush)
        return pack(Category::Flush, highest(flush, HAND_SIZE));
    if (const Ranks top = straightTop(all))
        return pack(Category::Straight, top);
    if (trips)
        return pack(Category::ThreeOfAKind, trips, highest(all & ~trips, 2));
    pairs = highest(pairs, 2);
    if (std::popcount(pairs) == 2)
        return pack(Category::TwoPairs, pairs, highest(all & ~pairs, 1));
    if (pairs)
        return pack(Category::OnePair, pairs, highest(all & ~pairs, 3));
    return pack(Category::HighCard, highest(all, HAND_SIZE));
}

/// Adds every way to fill `cards` up with ranks from `lowestRank` on, in mixed suits and, where possible, in one.
void collectValues(std::vector<Card> cards, int lowestRank, std::vector<HandValue>& values) {
    if (cards.size() < HAND_SIZE) {
        // The suits run 0, 1, 2, 3, 0, so no flush arises, and equal ranks never give the same
        // card twice short of five of a kind.
        cards.push_back({0, static_cast<int>(cards.size()) % SUIT_COUNT});
        for (int rank = lowestRank; rank < RANK_COUNT; ++rank) {
            cards.back().rank = rank;
            collectValues(cards, rank, values);
        }
        return;
    }
    const bool isFiveOfAKind = cards.front().rank == cards.back().rank;
    if (!isFiveOfAKind)
        values.emplace_back(cards);
    for (Card& card : cards)
        card.suit = 0;
    // A hand in one suit cannot hold a rank twice. That leaves 1,287 of these beside 6,175 in
    // mixed suits, 7,462 in all.
    if (std::adjacent_find(cards.begin(), cards.end()) == cards.end())
        values.emplace_back(cards);
}

std::vector<HandValue> distinctValuesBestFirst() {
    std::vector<HandValue> values;
    collectValues({}, 0, values);
    std::sort(values.begin(), values.end(), std::greater());
    return values;
}

// The highest rank of the set gives the name; the set must not be empty.
std::string singular(Ranks ranks) {
    constexpr std::array NAMES{"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                               "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    return NAMES[std::bit_width(ranks) - 1];
}

std::string plural(Ranks ranks) {
    const std::string name = singular(ranks);
    return name + (name.ends_with('x') ? "es" : "s");
}

} // namespace

HandValue::HandValue(std::span<const Card> cards) : _bits(evaluate(cards)) {}

Category HandValue::category() const {
    return static_cast<Category>(_bits >> 2 * RANK_COUNT);
}

int HandValue::standing() const {
    static const std::vector<HandValue> ranking = distinctValuesBestFirst();
    // In descending order the index found is the number of better values, so a royal flush lands
    // at 0.
    const auto place = std::lower_bound(ranking.begin(), ranking.end(), *this, std::greater());
    return 1 + static_cast<int>(place - ranking.begin());
}

std::string HandValue::name() const {
    constexpr std::array NAMES{"High Card", "One Pair",   "Two Pairs",      "Three of a Kind", "Straight",
                               "Flush",     "Full House", "Four of a Kind", "Straight Flush"};
    return _bits == pack(Category::StraightFlush, 1U << ACE) ? "Royal Flush" : NAMES[static_cast<int>(category())];
}

std::string HandValue::description() const {
    const Ranks made = _bits >> RANK_COUNT & ALL_RANKS;
    switch (category()) {
    case Category::HighCard: return name() + ", " + singular(made);
    case Category::TwoPairs: return name() + ", " + plural(made) + " and " + plural(made ^ highest(made, 1));
    case Category::FullHouse: return name() + ", " + plural(made) + " over " + plural(_bits & ALL_RANKS);
    case Category::Straight:
    case Category::Flush:
    case Category::StraightFlush: return name() + ", " + singular(made) + " high";
    default: return name() + ", " + plural(made);
    }
}

std::vector<Card> bestFive(std::vector<Card> cards) {
    const HandValue value(cards);
    // From the back, dropping a card only if the value holds without it; after an erasure the next
    // index down is still in range.
    for (auto i = std::ssize(cards) - 1; i >= 0 && cards.size() > HAND_SIZE; --i) {
        std::vector<Card> others = cards;
        others.erase(others.begin() + i);
        if (HandValue(others) == value)
            cards = std::move(others);
    }
    return cards;
}

} // namespace brelvan::sandbox
