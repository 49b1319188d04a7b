#pragma once

#include "platform/device/Configuration.h"
#include "platform/device/GraphSession.h"
#include "platform/device/SocialLogin.h"

namespace brelvan {

/// Signs in the configured player without asking anybody, and then holds a graph session until the logout.
class StandInSocialLogin : public SocialLogin, public GraphSession {
public:
    /// What goes wrong, for as long as it is set.
    struct Faults {
        bool isUnsupported = false;
        bool loginCancelled = false;
        bool loginFails = false;
        bool graphFails = false;
        /// Takes the place of the player's profile.
        std::optional<std::string> graphReply;
    };

    explicit StandInSocialLogin(Configuration::Player player) : _player(std::move(player)) {}

    bool isSupported() const override { return !faults.isUnsupported; }
    bool isNetworkSupported() const override { return isSupported(); }
    void initialize(const std::string& applicationId) override { _applicationId = applicationId; }
    bool isAuthenticated() const override { return _isSignedIn; }
    void authenticate(const std::vector<std::string>& permissions) override;
    std::string accessToken() const override;
    void requestGraph(const std::string& path) override;

    std::optional<Credentials> current() const override;
    void logOut() override;

    /// Nothing until it has been initialised.
    const std::optional<std::string>& applicationId() const { return _applicationId; }

    Faults faults;

private:
    std::optional<std::string> graphReply(const std::string& path) const;

    Configuration::Player _player;
    std::optional<std::string> _applicationId;
    bool _isSignedIn = false;
};

} // namespace brelvan
