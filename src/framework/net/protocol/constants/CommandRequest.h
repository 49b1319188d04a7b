/*
 * Supplies command codes as compile-time text, with no state or behaviour of its own. The codes
 * are texts and not numbers, so one like "17x" fits beside the plain numerals. Each is a char
 * array, so compare a code by content, for instance through std::string_view; == between two
 * arrays would compare addresses.
 */
#pragma once

namespace brelvan {

/// The codes of the commands that the client sends. The two commands of code 9 differ in their fields.
struct CommandRequest {
    static constexpr char AUTHORIZE[] = "1";
    static constexpr char GET_TABLE_LIST[] = "3";
    static constexpr char BUY_AND_SIT_AT_TABLE[] = "4";
    static constexpr char JOIN_TO_TABLE[] = "5";
    static constexpr char GET_TABLE_REQUEST[] = "6";
    static constexpr char STAND_UP[] = "7";
    static constexpr char SEND_PLAYER_INFO[] = "9";
    static constexpr char GOTO_LOBBY[] = "9";
    static constexpr char FOLD[] = "10";
    static constexpr char RAISE[] = "11";
    static constexpr char CALL[] = "12";
    static constexpr char CHECK[] = "13";
    static constexpr char ALL_IN[] = "14";
    static constexpr char SEND_CHAT_MESSAGE[] = "15";
    // The trailing letter belongs to the code, so parsing codes as integers would lose it.
    static constexpr char GET_TABLE_CONTENT[] = "17x";
    static constexpr char PLAY_NOW[] = "47";
    static constexpr char CREATE_PRIVATE_ROOM[] = "54";
    static constexpr char HEADS_UP[] = "55";
    static constexpr char GET_USER_INFO_BY_PLACE[] = "56";
    static constexpr char UPDATE_USER_INFO[] = "58";
    static constexpr char BUDDIES_REQUEST[] = "59";
    static constexpr char GET_ACHIEVEMENTS[] = "61";
    static constexpr char AUTOMUCK_STATUS[] = "62";
    static constexpr char SHOW_HIDE_CARDS[] = "63";
    static constexpr char GIFT_REQUEST[] = "65";
    static constexpr char SIT_OUT[] = "66";
};

} // namespace brelvan
