/*
 * Spells cards as text and builds decks, plain or shuffled; a card's rank and suit serve as
 * indices into fixed strings, so both must be in range.
 */
#include "sandbox/poker/Card.h"

#include "sandbox/Random.h"

#include <utility>

namespace brelvan::sandbox {

std::string Card::code() const {
    return {"23456789TJQKA"[rank], "cdhs"[suit]};
}

std::string Card::label() const {
    constexpr std::array SIGNS{"♣", "♦", "♥", "♠"};
    const std::string letter = code().substr(0, 1);
    return (letter == "T" ? "10" : letter) + SIGNS[suit];
}

Deck orderedDeck() {
    Deck deck;
    // Suits run fastest: place 50 gives rank 12 and suit 2, the ace of hearts.
    for (int i = 0; i < std::ssize(deck); ++i)
        deck[i] = {i / SUIT_COUNT, i % SUIT_COUNT};
    return deck;
}

Deck shuffledDeck(Random& random) {
    Deck deck = orderedDeck();
    // Each step settles one more place from the end, so the first needs no swap.
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i)
        std::swap(deck[i], deck[random.between(0, i)]);
    return deck;
}

std::string cardCodes(std::span<const Card> cards) {
    std::string codes;
    for (const Card& card : cards)
        codes += (codes.empty() ? "" : ",") + card.code();
    return codes;
}

} // namespace brelvan::sandbox
