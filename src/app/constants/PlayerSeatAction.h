#pragma once

#include <array>
#include <string_view>

/// The texts of a seat's action label. The drawn label has a frame named after each.
namespace brelvan::PlayerSeatAction {

constexpr std::string_view FOLD = "FOLD";
constexpr std::string_view RAISE = "RAISE";
constexpr std::string_view ALL_IN = "ALL IN";
constexpr std::string_view CHECK = "CHECK";
constexpr std::string_view WINNER = "WINNER";
constexpr std::string_view CALL = "CALL";

constexpr std::array LIST = {FOLD, RAISE, ALL_IN, CHECK, WINNER, CALL};

} // namespace brelvan::PlayerSeatAction
