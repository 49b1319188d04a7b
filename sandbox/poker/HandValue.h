#pragma once

#include "sandbox/poker/Card.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace brelvan::sandbox {

enum class Category {
    HighCard,
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush
};

/// What the best five of two to seven cards are worth. The greater value wins; equal values split the pot.
class HandValue {
public:
    HandValue() = default;
    explicit HandValue(std::span<const Card> cards);

    Category category() const;
    /// The place among the 7,462 distinct hands, 1 for a royal flush. Needs five cards or more.
    int standing() const;

    /// Such as "Full House".
    std::string name() const;
    /// Such as "Full House, Kings over Twos".
    std::string description() const;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the 0 in the comparison that the compiler writes.
    auto operator<=>(const HandValue&) const = default;

private:
    /// The category, then the ranks that make it, then the kickers; ranks are sets of thirteen bits.
    std::uint32_t _bits = 0;
};

/// The five of five to seven cards that make their value. Among equals, earlier cards are preferred.
std::vector<Card> bestFive(std::vector<Card> cards);

} // namespace brelvan::sandbox
