#pragma once

#include <optional>
#include <string>

namespace brelvan {

/// The session with the social network that a sign-in leaves behind.
class GraphSession {
public:
    struct Credentials {
        std::string userId;
        std::string accessToken;
    };

    virtual ~GraphSession() = default;

    /// Nothing while nobody is signed in.
    virtual std::optional<Credentials> current() const = 0;
    virtual void logOut() = 0;
};

} // namespace brelvan
