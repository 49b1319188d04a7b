/*
 * Gives the table's events a constant each for their sound, usable at compile time; a value need
 * not resemble its constant, as DEAL shows.
 */
#pragma once

#include <string_view>

/// The linkage names of the table's sounds.
namespace brelvan::TableSound {

constexpr std::string_view YOUR_TURN = "DingYourTurn";
constexpr std::string_view TIME_RUNNING_OUT = "timeout_snd";
constexpr std::string_view FOLD = "fold_sound";
constexpr std::string_view CHECK = "check_sound";
constexpr std::string_view CALL = "call_sound";
constexpr std::string_view RAISE = "raise_sound";
constexpr std::string_view DEAL = "flip_c";
constexpr std::string_view COLLECT = "paymoney_dealer";
constexpr std::string_view PAY = "paymoney";

} // namespace brelvan::TableSound
