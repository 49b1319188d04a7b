/*
 * Looks up each written code in the ordered deck, so the cards come out in the order written and
 * an unknown code adds nothing.
 */
#pragma once

#include "sandbox/Text.h"
#include "sandbox/poker/Card.h"

namespace brelvan::sandbox {

/// Reads cards written as "Ah Td".
inline std::vector<Card> cards(std::string_view codes, std::string_view separator = " ") {
    std::vector<Card> found;
    for (const std::string& code : split(codes, separator)) {
        for (const Card& card : orderedDeck()) {
            if (card.code() == code)
                found.push_back(card);
        }
    }
    return found;
}

} // namespace brelvan::sandbox
