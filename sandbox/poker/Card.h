#pragma once

#include <array>
#include <span>
#include <string>

namespace brelvan::sandbox {

class Random;

constexpr int RANK_COUNT = 13;
constexpr int SUIT_COUNT = 4;

/// A playing card: rank 0 is the two and 12 the ace; the suits are clubs, diamonds, hearts, spades.
struct Card {
    int rank = 0;
    int suit = 0;

    /// As it travels, such as "Th".
    std::string code() const;
    /// As a player reads it, such as "10♥".
    std::string label() const;
    bool isRed() const { return suit == 1 || suit == 2; }

    bool operator==(const Card&) const = default;
};

using Deck = std::array<Card, RANK_COUNT * SUIT_COUNT>;

Deck orderedDeck();
Deck shuffledDeck(Random& random);

/// The cards' codes, joined by commas.
std::string cardCodes(std::span<const Card> cards);

} // namespace brelvan::sandbox
