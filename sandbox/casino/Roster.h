#pragma once

#include "sandbox/Settings.h"
#include "sandbox/casino/Player.h"

#include <deque>

namespace brelvan::sandbox {

/// Everybody the sandbox knows: a fixed cast of bots, and the people who have signed in.
class Roster {
public:
    static constexpr Chips STARTING_BALANCE = 10'000'000;

    explicit Roster(Settings settings);

    std::deque<Player>& players() { return _players; }
    Player* find(std::string_view id);
    /// The person with this id, who is created the first time. Nobody for a bot's id or one that is not a number.
    Player* admit(const std::string& id);

private:
    Player& add(const std::string& id, std::string name, std::string portrait, Chips balance);

    Settings _settings;
    std::deque<Player> _players;
};

} // namespace brelvan::sandbox
