#pragma once

#include <string_view>

namespace brelvan {

/// What a seat shows: a sit-down button, a player, the player's turn timer, or what the player has just done.
enum class PlayerSeatState { FREE, SIT, TURN, ACTION };

constexpr std::string_view nameOf(PlayerSeatState state) {
    switch (state) {
    case PlayerSeatState::FREE: return "free";
    case PlayerSeatState::SIT: return "sit";
    case PlayerSeatState::TURN: return "turn";
    case PlayerSeatState::ACTION: return "action";
    }
    return {};
}

} // namespace brelvan
