/*
 * Tells a player what happens to them and turns their state into the text record that the client
 * reads. Messages leave through `outlet` and are dropped while it is unset. `credit` moves the
 * balance, keeps its peak, and sends the new record, whose fields are known by position alone.
 */
#include "sandbox/casino/Player.h"

#include "sandbox/Text.h"

#include <algorithm>

namespace brelvan::sandbox {

namespace {

constexpr int WINS_PER_LEVEL = 5;
constexpr int TOP_LEVEL = 50;

} // namespace

std::string achievementName(Achievement achievement) {
    // Indexed by the enumerator's value, so the names must stand in the order of `Achievement`. A
    // missing one would leave a null pointer at the end.
    constexpr std::array<const char*, ACHIEVEMENT_COUNT> NAMES{
        "First Win",  "Ten Wins",    "Seeing Double",      "Three's Company", "Straight Talk", "Well Suited",
        "Full House", "Four Square", "Once in a Lifetime", "Champion",        "Generous Soul"};
    return NAMES[static_cast<int>(achievement)];
}

void Player::send(const Message& message) const {
    if (outlet)
        outlet(message);
}

void Player::notify(std::string_view text) const {
    send(Message(reply::NOTICE, text, 0));
}

void Player::credit(Chips amount) {
    balance += amount;
    // A negative amount lowers the balance but leaves the peak as it was.
    highestBalance = std::max(highestBalance, balance);
    if (outlet)
        send(Message(reply::USER, record()));
}

std::string Player::record(Chips stack) const {
    using std::to_string;
    // The client skips the first character.
    std::string bestCards = "-";
    for (const Card& card : bestHand)
        bestCards += card.code();
    // Fields without data still travel, to keep the later ones in their places.
    const std::string surname, city, lastOperation, joinedDate, vipDays = "0";
    // No wins give level 1, 12 wins give level 3, and from 245 wins on it stays at 50.
    const int level = std::min(TOP_LEVEL, 1 + handsWon / WINS_PER_LEVEL);
    const std::string inGame = stack > 0 ? "1" : "";
    // A hand is valued only if there is one; otherwise the field stays empty.
    const std::string bestStanding = bestHand.empty() ? "" : to_string(HandValue(bestHand).standing());
    return join({name,
                 surname,
                 country,
                 city,
                 avatarUrl,
                 id,
                 to_string(level),
                 to_string(stack),
                 lastOperation,
                 inGame,
                 to_string(balance),
                 giftUrl,
                 to_string(achievements.size()),
                 to_string(ACHIEVEMENT_COUNT),
                 achievementList(),
                 to_string(biggestPot),
                 bestStanding,
                 bestCards,
                 to_string(handsWon),
                 to_string(highestBalance),
                 joinedDate,
                 to_string(buddyIds.size()),
                 vipDays},
                RECORD_SEPARATOR);
}

std::string Player::achievementList() const {
    std::vector<std::string> numbers;
    // Numbers start at 1, and the set keeps them ascending: FirstWin and Flush give "1,6".
    for (const Achievement achievement : achievements)
        numbers.push_back(std::to_string(static_cast<int>(achievement) + 1));
    return join(numbers, ",");
}

} // namespace brelvan::sandbox
