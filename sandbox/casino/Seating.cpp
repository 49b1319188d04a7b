/*
 * Finds players among the seats and sends messages to everybody watching the table. A seat's
 * number is its index in `seats`, and a null player marks it as free. Broadcasts go to `watchers`
 * and not to the seats, so someone who only looks on gets them too. The free functions build the
 * coloured markup for the lines that go to the log.
 */
#include "sandbox/casino/Seating.h"

#include "sandbox/Text.h"

namespace brelvan::sandbox {

namespace {

std::string coloured(const std::string& colour, const std::string& text) {
    return "<font color='" + colour + "'>" + text + "</font>";
}

} // namespace

int Seating::seatOf(const Player& player) const {
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        // Players are compared by address, so a copy of a player would not be found.
        if (seats[seat].player == &player)
            return seat;
    }
    return NO_SEAT;
}

std::vector<int> Seating::takenSeats() const {
    std::vector<int> taken;
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        if (seats[seat].player)
            taken.push_back(seat);
    }
    return taken;
}

void Seating::broadcast(const Message& message) const {
    for (const Player* watcher : watchers)
        watcher->send(message);
}

void Seating::log(std::string_view line) const {
    broadcast(Message(reply::LOG, line));
}

// The seat must be taken. Seat 3 gives the colour "#FF00003", and the scheme holds as long as a
// seat number has one digit.
std::string Seating::logName(int seat) const {
    // A seventh digit is the client's sign for a seat's own colour.
    return coloured("#FF0000" + std::to_string(seat), seats[seat].player->name);
}

void Seating::honour(int seat, Achievement achievement) const {
    Player& player = *seats[seat].player;
    // The insertion is also the test: it fails for an achievement already held, so each is
    // announced once. Bots are turned away before anything is stored.
    if (player.isBot || !player.achievements.insert(achievement).second)
        return;
    const std::string name = achievementName(achievement);
    player.send(Message(reply::ACHIEVEMENT_WON, name, std::ssize(player.achievements), ACHIEVEMENT_COUNT));
    // Numbered from 1, as in `achievementList`.
    broadcast(Message(reply::ACHIEVEMENT_SEEN, seat, static_cast<int>(achievement) + 1,
                      logName(seat) + " earns the achievement " + logHighlight(name)));
}

std::string logChips(Chips amount) {
    return coloured("#FF0000", formatDollars(amount));
}

std::string logCards(std::span<const Card> cards) {
    std::vector<std::string> labels;
    for (const Card& card : cards)
        labels.push_back(coloured(card.isRed() ? "#FF7A85" : "#FFFFFF", card.label()));
    return "<b>" + join(labels, " ") + "</b>";
}

std::string logHighlight(const std::string& text) {
    return coloured("#0066CC", text);
}

} // namespace brelvan::sandbox
