#pragma once

#include "sandbox/casino/Player.h"

namespace brelvan::sandbox {

struct Seat {
    Player* player = nullptr;
    Chips stack = 0;
    /// The stack with which the player was dealt into the present hand; 0 for one who was not.
    Chips dealtStack = 0;
    /// The player has stood up, but has a claim on the pot until the hand ends.
    bool isLeaving = false;
};

/// Who sits at a table and who looks on, and the ways of telling them all something.
struct Seating {
    std::vector<Seat> seats;
    /// The people who have the table on their screen, seated or not.
    std::vector<Player*> watchers;

    int seatOf(const Player& player) const;
    std::vector<int> takenSeats() const;

    void broadcast(const Message& message) const;
    void log(std::string_view line) const;
    /// The player's name as the dealer log shows it, in the seat's colour.
    std::string logName(int seat) const;
    /// Grants a seated person an achievement they do not have yet.
    void honour(int seat, Achievement achievement) const;
};

/// Markup for the dealer log, in the colours that the client turns into its gold and its green.
std::string logChips(Chips amount);
std::string logHighlight(const std::string& text);
/// Each card in the colour of its suit.
std::string logCards(std::span<const Card> cards);

} // namespace brelvan::sandbox
