#pragma once

#include "sandbox/poker/Hand.h"
#include "sandbox/wire/Message.h"

#include <functional>
#include <set>

namespace brelvan::sandbox {

enum class Achievement {
    FirstWin,
    TenWins,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    Champion,
    Generous
};

constexpr int ACHIEVEMENT_COUNT = static_cast<int>(Achievement::Generous) + 1;

std::string achievementName(Achievement achievement);

/// A person or a bot. Players live as long as the sandbox, so anything may point at them.
struct Player {
    std::string id;
    std::string name;
    std::string country;
    /// The name of the drawing, and the address it is served at.
    std::string portrait;
    std::string avatarUrl;
    std::string giftUrl;

    bool isBot = false;
    double boldness = 0;

    std::string password;
    /// Set while the player is connected.
    std::function<void(const Message&)> outlet;
    bool mucksLosingCards = false;
    bool sitsOut = false;

    Chips balance = 0;
    Chips highestBalance = 0;
    Chips biggestPot = 0;
    int handsWon = 0;
    std::vector<Card> bestHand;
    std::set<Achievement> achievements;
    std::set<std::string> buddyIds;
    /// Those who asked to be buddies and wait for the answer.
    std::set<std::string> askerIds;

    void send(const Message& message) const;
    /// Shows a text in a popup.
    void notify(std::string_view text) const;
    /// Adds to the balance, or takes from it, and tells the player.
    void credit(Chips amount);

    /// The user record as it travels, with the chips that the player has at the table in question.
    std::string record(Chips stack = 0) const;
    std::string achievementList() const;
};

} // namespace brelvan::sandbox
