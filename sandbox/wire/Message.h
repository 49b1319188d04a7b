/*
 * Builds the text messages that go to a client, and names their codes. A Message starts from a
 * code and any number of fields, and add can append more before the text is read. The code and the
 * fields are alike closed by FIELD_END, so the text also ends with one. No count or length is
 * written, which leaves a field's position as the only thing that identifies it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brelvan::sandbox {

constexpr std::string_view FIELD_END = "||";
constexpr std::string_view RECORD_SEPARATOR = ",,";

/// A message to a client: a code and its fields, texts or numbers. No field may hold `FIELD_END`.
class Message {
public:
    template <class... Fields>
    explicit Message(std::string_view code, const Fields&... fields) {
        // The code passes through add like any field: Message(reply::STACK, 3, "100") gives
        // "18p||3||100||".
        add(code, fields...);
    }

    template <class... Fields>
    void add(const Fields&... fields) {
        (addField(fields), ...);
    }

    const std::string& text() const { return _text; }

private:
    void addField(std::string_view field) { _text.append(field).append(FIELD_END); }
    // Integers and bools land here and travel in decimal, so true becomes "1" and false "0"; "1"
    // is also what Request::flag looks for in the other direction.
    void addField(std::int64_t field) { addField(std::to_string(field)); }

    std::string _text;
};

/// The codes of the messages to a client.
namespace reply {

// Codes are texts because some carry letters: "14e" and "14ee", or "18" and "18p", are different
// messages, so a code has to be compared whole.
constexpr std::string_view LOGIN_REFUSED = "1";
constexpr std::string_view LOGGED_IN = "2";
constexpr std::string_view CLEAR_TABLES = "3";
constexpr std::string_view TABLES = "4";
constexpr std::string_view LOBBY = "7";
constexpr std::string_view JOINED = "8";
constexpr std::string_view SEAT = "9";
constexpr std::string_view STOOD_UP = "11";
constexpr std::string_view SAT_DOWN = "13";
constexpr std::string_view DEAL = "14e";
constexpr std::string_view RESET = "14ee";
constexpr std::string_view BUTTON = "15e";
constexpr std::string_view FOLD = "16";
constexpr std::string_view RAISE = "17";
constexpr std::string_view WON_UNSEEN = "18";
constexpr std::string_view STACK = "18p";
constexpr std::string_view CALL = "19";
constexpr std::string_view CHECK = "20";
constexpr std::string_view ALL_IN = "21";
constexpr std::string_view COLLECT = "21e";
constexpr std::string_view WON_SHOWDOWN = "22";
constexpr std::string_view BOARD = "25";
constexpr std::string_view SHOW_CARDS = "26";
constexpr std::string_view CHAT = "30";
constexpr std::string_view TABLE_CONTENT = "37";
constexpr std::string_view LOG = "39";
constexpr std::string_view CONTROLS = "47";
constexpr std::string_view TURN = "48";
constexpr std::string_view NOTICE = "49";
constexpr std::string_view POT = "50";
constexpr std::string_view CASHIER = "51";
constexpr std::string_view ACHIEVEMENT_SEEN = "52";
constexpr std::string_view PROFILE = "56";
constexpr std::string_view PLACE = "57";
constexpr std::string_view USER = "58";
constexpr std::string_view BUDDY = "59";
constexpr std::string_view ACHIEVEMENT_WON = "60";
constexpr std::string_view ACHIEVEMENTS = "61";
constexpr std::string_view ASK_PASSWORD = "64";
constexpr std::string_view GIFT = "65";
constexpr std::string_view SIT_OUT = "66";

} // namespace reply

} // namespace brelvan::sandbox
