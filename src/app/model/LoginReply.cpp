/*
 * Reads two kinds of JSON reply into plain structs. Malformed text parses to a discarded value
 * instead of throwing, and the small readers turn a missing or mistyped member into an empty
 * string, so each parse method needs only one test.
 */
#include "app/model/LoginReply.h"

#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace brelvan {

namespace {

using Json = nlohmann::json;

Json parseOrDiscard(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Returns a reference into the object, or to one shared null, so the object must outlive the
// result. On a value that is not an object find gives end(), so a reply with "user": 5 yields
// empty fields.
const Json& memberOf(const Json& object, const char* key) {
    static const Json NONE;
    const auto member = object.find(key);
    return member == object.end() ? NONE : *member;
}

std::string textOf(const Json& object, const char* key) {
    const Json& value = memberOf(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

/// An id may come as a number, which can have more digits than a double holds.
std::string idOf(const Json& object, const char* key) {
    const Json& value = memberOf(object, key);
    if (value.is_number_integer())
        return value.dump();
    return value.is_number() ? numberText(value.get<double>()) : textOf(object, key);
}

} // namespace

std::optional<LoginReply> LoginReply::parse(std::string_view text) {
    const Json reply = parseOrDiscard(text);
    if (!reply.is_object())
        return std::nullopt;

    const Json& user = memberOf(reply, "user");
    const Json& leaderboards = memberOf(reply, "leaderBoards");
    const std::string welcome = textOf(reply, "welcomemessage");
    // Without a semicolon find gives npos and the whole text is kept; "Hello;x" becomes "Hello".
    return LoginReply{.userId = idOf(user, "userid"),
                      .sessionId = textOf(user, "sessionID"),
                      .welcomeMessage = welcome.substr(0, welcome.find(';')),
                      .worldLeaderboard = textOf(leaderboards, "leadersWorld"),
                      .countryLeaderboard = textOf(leaderboards, "leadersCountry"),
                      .friendsLeaderboard = textOf(leaderboards, "leadersFriends")};
}

std::optional<SocialProfile> SocialProfile::parse(std::string_view text) {
    const Json reply = parseOrDiscard(text);
    // No is_object test is needed: text that is not an object leaves the id empty, which is
    // refused below.
    SocialProfile profile{.id = idOf(reply, "id"), .name = textOf(reply, "name")};
    return profile.id.empty() ? std::nullopt : std::optional(std::move(profile));
}

} // namespace brelvan
