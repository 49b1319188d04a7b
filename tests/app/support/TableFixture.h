#pragma once

#include "app/support/AppFixture.h"

namespace brelvan {

/// The client at a table that it has just joined as a watcher, with the messages that take more than a line to write.
class TableFixture : public AppFixture {
public:
    explicit TableFixture(const JoinedTableVO& joined = table(), const TestOptions& options = {});

    /// The path of a seat, and of a child of the table's animations.
    static std::string seat(int placeIndex) { return "screen.pokerTable.seat" + std::to_string(placeIndex); }
    static std::string felt(const std::string& name) { return "screen.pokerTable.tableAnimations." + name; }

    /// The other player of that seat: "Player 3" with the id "103" and $20,000 at the table.
    static UserVO player(int placeIndex);

    void sit(int placeIndex, const UserVO& player, const std::string& bet = "0");
    void sit(int placeIndex) { sit(placeIndex, player(placeIndex)); }
    /// The user takes seat 0, and other players all the rest.
    void fillSeats();
    /// A call, which adds the amount to the seat's pile.
    void bet(int placeIndex, const std::string& amount);
};

} // namespace brelvan
