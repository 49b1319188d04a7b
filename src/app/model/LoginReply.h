#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brelvan {

/// What the web server answers to a login. A value that is missing or of the wrong type reads as the empty text.
struct LoginReply {
    /// Nothing unless the text is a JSON object.
    static std::optional<LoginReply> parse(std::string_view text);

    std::string userId;
    /// The password for the game server.
    std::string sessionId;
    std::string welcomeMessage;
    std::string worldLeaderboard;
    std::string countryLeaderboard;
    std::string friendsLeaderboard;
};

/// The player as the social network describes them.
struct SocialProfile {
    /// Nothing unless the text is a JSON object with an id.
    static std::optional<SocialProfile> parse(std::string_view text);

    std::string id;
    std::string name;
};

} // namespace brelvan
