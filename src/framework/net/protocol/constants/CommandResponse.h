/*
 * Supplies the texts by which incoming messages are told apart, plus two field values that change
 * how a message is read. Codes must be matched whole, since several begin with another one, and a
 * code alone does not always settle the meaning. The numbering is separate from that of
 * CommandRequest: "3" asks for the table list there, but is TABLE_LIST_CLEAR here.
 */
#pragma once

namespace brelvan {

/// The codes of the commands that the server sends, and the field values that have a meaning of their own.
struct CommandResponse {
    static constexpr char AUTHORIZE_FAIL[] = "1";
    static constexpr char AUTHORIZE_OK[] = "2";
    static constexpr char TABLE_LIST_CLEAR[] = "3";
    static constexpr char TABLE_LIST[] = "4";
    static constexpr char LOBBY_DATA[] = "7";
    static constexpr char CONFIRM_JOIN_TO_TABLE[] = "8";
    static constexpr char PLAYER_INFO[] = "9";
    static constexpr char STAND_UP_FROM_TABLE[] = "11";
    static constexpr char USER_JOIN_TO_TABLE[] = "13";
    static constexpr char SHOW_USER_CARDS[] = "14e";
    // Differs from SHOW_USER_CARDS only by a second "e", so a test for the beginning "14e" would
    // accept both.
    static constexpr char RESET_GAME[] = "14ee";
    static constexpr char CHANGE_DEALER[] = "15e";
    static constexpr char USER_FOLD[] = "16";
    static constexpr char USER_RAISE[] = "17";
    static constexpr char USER_WON[] = "18";
    // Shares its digits with USER_WON; the "p" is what separates the two.
    static constexpr char UPDATE_CHIPS[] = "18p";
    static constexpr char USER_CALL[] = "19";
    static constexpr char USER_CHECK[] = "20";
    static constexpr char USER_ALL_IN[] = "21";
    // Equal to USER_ALL_IN. Code that branches on the command text alone cannot tell these two
    // apart and reaches whichever test comes first, so the choice has to rest on something besides
    // the code.
    static constexpr char SET_CHIPS[] = "21";
    static constexpr char TRANSFER_CHIPS_TO_CENTER[] = "21e";
    static constexpr char TRANSFER_CHIPS_TO_WINNER[] = "22";
    static constexpr char SHOW_TABLE_CARDS[] = "25";
    static constexpr char OPEN_USERS_CARDS[] = "26";
    static constexpr char CHAT_MESSAGE[] = "30";
    static constexpr char UPDATE_USERS_MONEY_IN_PLAY[] = "31x";
    static constexpr char SHOW_TABLE_CONTENT[] = "37";
    static constexpr char LOG_MESSAGE[] = "39";
    static constexpr char SHOW_BID_BUTTONS[] = "47";
    static constexpr char CURRENT_PLAYER_INDEX[] = "48";
    static constexpr char SHOW_MESSAGE_DIALOG[] = "49";
    static constexpr char UPDATE_TABLE_POT_AND_CHIPS[] = "50";
    static constexpr char SHOW_CASHIER_DIALOG[] = "51";
    static constexpr char ACHIEVEMENT_GOT[] = "52";
    static constexpr char HEADS_UP[] = "55";
    static constexpr char USER_INFO_BY_PLACE_RESPONSE[] = "56";
    static constexpr char SHOW_TOURNAMENT_WIN_DIALOG[] = "57";
    static constexpr char UPDATE_USER_INFO[] = "58";
    static constexpr char BUDDIE_REQUEST[] = "59";
    static constexpr char UNLOCK_ACHIEVEMENT[] = "60";
    static constexpr char USER_ACHIEVEMENTS[] = "61";
    static constexpr char PASSWORD_REQUIRED[] = "64";
    static constexpr char GIFT_REQUEST[] = "65";
    static constexpr char SIT_OUT[] = "66";

    /// The first field of a join confirmation that refuses.
    static constexpr char JOIN_TO_TABLE_ERROR_PARAM[] = "NG";
    /// The second field of a message after which the client must start anew.
    static constexpr char RELOAD_ON_DIALOG_CLOSE[] = "1";
};

} // namespace brelvan
