#pragma once

#include "app/components/BaseScreen.h"
#include "app/constants/MainConstants.h"
#include "platform/device/Network.h"

namespace brelvan {

/// The login screen. It signs the player in with the social network, trades that for a game account at the web server,
/// starts the session, and hands over to the start screen once the game server has accepted it. Wherever that road
/// breaks off, the login button comes back.
///
/// A casino change and a logout also lead here, and showing the screen ends the connection that was open.
class CasinoPreloaderScreen : public BaseScreen {
public:
    static constexpr const char* START_SCREEN_ID = MainConstants::SCREEN_START;

    CasinoPreloaderScreen();

    /// Builds a screen anew, even the current one, by way of this screen and with the connection left as it is.
    static void passThroughTo(std::string_view screenId);
    /// Forgets that anybody has logged in.
    static void reset();

    /// Whether the screen waits for the session to come back instead of offering a login. A logout clears it.
    static inline bool reload_casino = false;

    /// A child path.
    std::string statusTextName = "preloader.reasText";

protected:
    void assignView() override;
    void unassignView() override;

private:
    void listenToSocialLogin();
    void showLoginButton(bool isShown) const;
    void showStatus(std::string_view text) const;
    void showApplicationTopBar(bool isShown) const;
    void showMaintenanceNotice() const;
    void offerRetry(std::string_view status) const;

    void loginFacebook();
    void requestProfile();
    void socialLogin_graphReplySignalHandler(const std::optional<std::string>& reply);
    void getGamesParameter(const std::string& accessToken, const std::string& socialUserId);
    void AjaxOnResponse(const std::string& text);
    void AjaxOnError() const;
    void parseDataAndRunGame(const std::string& text);
    void checkAndStart();
    void protocolModel_connectionChangeSignalHandler(bool isConnecting, bool isConnected, bool isFailed);

    static inline bool _socialLoginInitialized = false;
    /// Whether the chip store has had its one chance to settle earlier purchases.
    static inline bool _getPurchases = false;
    static inline bool _isPassingThrough = false;

    bool _isAwaitingProfile = false;
    /// Not a Requester, which may log the token in its address and the password in its reply.
    std::unique_ptr<HttpCall> _loginCall;
};

} // namespace brelvan
