/*
 * Seats players and places bets at a joined table by writing the server's messages; these helpers
 * go through receive(), so the client has settled when they return.
 */
#include "app/support/TableFixture.h"

#include "app/constants/MainConstants.h"

namespace brelvan {

TableFixture::TableFixture(const JoinedTableVO& joined, const TestOptions& options) : AppFixture(options) {
    joinTable(joined);
    // joinTable() keeps the requests of the table screen, so they are dropped here.
    takeRequests();
}

UserVO TableFixture::player(int placeIndex) {
    // Ids start at 100 so that no seat's player shares the user's id 77.
    UserVO player = user(std::to_string(100 + placeIndex), "Player " + std::to_string(placeIndex));
    player.money_in_play = "20000";
    return player;
}

void TableFixture::sit(int placeIndex, const UserVO& player, const std::string& bet) {
    receive("9||" + std::to_string(placeIndex) + "||0||" + record(player) + "||" + bet + "||");
}

void TableFixture::fillSeats() {
    sit(0, user());
    for (int i = 1; i < MainConstants::ENABLED_PLAYERS_NUM; ++i)
        sit(i);
}

void TableFixture::bet(int placeIndex, const std::string& amount) {
    receive("19||" + std::to_string(placeIndex) + "||" + amount + "||15000||" + amount + "||calls||100||200||");
}

} // namespace brelvan
