#pragma once

#include "platform/core/Signal.h"

#include <optional>
#include <string>

namespace brelvan {

/// The device's sign-in with the social network. Signals never fire from inside a call.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    /// Whether the device has a social login at all, and whether that knows our network.
    virtual bool isSupported() const = 0;
    virtual bool isNetworkSupported() const = 0;

    virtual void initialize(const std::string& applicationId) = 0;
    virtual bool isAuthenticated() const = 0;
    /// Always answered, also when already signed in: by `loggedInSignal`, `cancelledSignal` or `failedSignal`.
    virtual void authenticate(const std::vector<std::string>& permissions) = 0;
    /// Empty while not signed in.
    virtual std::string accessToken() const = 0;

    /// Asks the network's graph for a path such as "me". Answered by `graphReplySignal`.
    virtual void requestGraph(const std::string& path) = 0;

    Signal<> loggedInSignal;
    Signal<> loggedOutSignal;
    Signal<> cancelledSignal;
    Signal<> failedSignal;
    /// The answer as JSON text; nothing when the request failed.
    Signal<std::optional<std::string>> graphReplySignal;
};

} // namespace brelvan
