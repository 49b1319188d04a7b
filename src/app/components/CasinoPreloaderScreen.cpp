/*
 * Takes the player from the login button to the start screen. A press leads through the social
 * login to a profile request, the profile to a web call for the session, and its reply to the
 * protocol model, whose login signal opens the start screen. Steps that fail along the way mostly
 * bring the button back, since it is the way to try again. The static flags outlive the screen and
 * tell a later binding whether there is a login to reuse.
 */
#include "app/components/CasinoPreloaderScreen.h"

#include "app/Main.h"
#include "app/constants/TextConstants.h"
#include "app/helpers/PopupHelper.h"
#include "app/model/LoginReply.h"
#include "app/model/MainModel.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/GraphSession.h"
#include "platform/device/SocialLogin.h"

namespace brelvan {

namespace {

constexpr char LOGIN_BUTTON[] = "preloader.facebookLogin";

// An empty value in a reply means that nothing new came, so the earlier list stays.
void replaceUnlessEmpty(std::string& stored, const std::string& received) {
    if (!received.empty())
        stored = received;
}

} // namespace

CasinoPreloaderScreen::CasinoPreloaderScreen() {
    // Must be set before binding, when the base looks the background up by this path.
    backgroundName = "preloader.background";
}

// Shows this screen only for a moment, without ending the session. The flag has to be up while
// show binds the screen, because assignView reads it, and down again before anything else shows
// it.
void CasinoPreloaderScreen::passThroughTo(std::string_view screenId) {
    ScreenManager& screens = *SystemManager::getInstance()->screenManager();
    _isPassingThrough = true;
    screens.show(MainConstants::SCREEN_CASINO_PRELOADER);
    _isPassingThrough = false;
    screens.show(screenId);
}

void CasinoPreloaderScreen::reset() {
    reload_casino = _socialLoginInitialized = _getPurchases = _isPassingThrough = false;
}

void CasinoPreloaderScreen::assignView() {
    BaseScreen::assignView();
    if (const auto logo = child<MovieClip>("logoAnim"))
        logo->gotoAndStop(logo->totalFrames());
    showApplicationTopBar(false);

    onChildClick(LOGIN_BUTTON, this, &CasinoPreloaderScreen::loginFacebook);
    listenToSocialLogin();
    subscriptions.add(protocolModel->connectionChangeSignal(), this,
                      &CasinoPreloaderScreen::protocolModel_connectionChangeSignalHandler);
    subscriptions.add(protocolModel->afterLogin(), this, &CasinoPreloaderScreen::checkAndStart);

    // After a logout, a reconnect that is still to come would sign the player back in.
    const bool endsSession = protocolModel->isConnected() || !reload_casino;
    // On a first visit reload_casino is false, so whatever connection there is ends. After a
    // login, a live connection is closed, but one that is already down is left alone, so that a
    // pending reconnect can go on.
    if (endsSession && !_isPassingThrough) {
        PopupHelper::hideAll();
        protocolModel->disconnect();
    }
    // After a login the ids are already stored, so the button is not needed.
    showLoginButton(!reload_casino);
}

// The login call's handler holds this screen, so the call is let go here. Clearing the profile
// flag makes a graph reply that comes after the next binding count for nothing.
void CasinoPreloaderScreen::unassignView() {
    showApplicationTopBar(true);
    _isAwaitingProfile = false;
    _loginCall.reset();
    BaseScreen::unassignView();
}

void CasinoPreloaderScreen::listenToSocialLogin() {
    SocialLogin& socialLogin = device().socialLogin;
    // loginFacebook hides the button, so a login that is cancelled or fails has to bring it back.
    const auto offerLoginAgain = [this] { showLoginButton(true); };
    subscriptions.add(socialLogin.loggedInSignal, this, &CasinoPreloaderScreen::requestProfile);
    subscriptions.add(socialLogin.cancelledSignal, offerLoginAgain);
    subscriptions.add(socialLogin.failedSignal, offerLoginAgain);
    subscriptions.add(socialLogin.graphReplySignal, this, &CasinoPreloaderScreen::socialLogin_graphReplySignalHandler);
}

void CasinoPreloaderScreen::showLoginButton(bool isShown) const {
    setChildVisible(LOGIN_BUTTON, isShown);
}

void CasinoPreloaderScreen::showStatus(std::string_view text) const {
    setChildText(statusTextName, text);
}

void CasinoPreloaderScreen::offerRetry(std::string_view status) const {
    showStatus(status);
    showLoginButton(true);
}

// There may be no system manager, another kind of application, or a top bar whose clip
// Main::destroy has already taken away. In each case nothing happens.
void CasinoPreloaderScreen::showApplicationTopBar(bool isShown) const {
    const auto* main = dynamic_cast<Main*>(systemManager() ? systemManager()->application() : nullptr);
    if (main && main->topBar.viewObject())
        main->topBar.viewObject()->setVisible(isShown);
}

// The notice is brought into view by moving it to where the controls are, not by making it
// visible.
void CasinoPreloaderScreen::showMaintenanceNotice() const {
    const auto notice = child("maintenance");
    const auto controls = child("preloader");
    if (notice && controls)
        notice->setPosition(controls->position());
}

void CasinoPreloaderScreen::loginFacebook() {
    SocialLogin& socialLogin = device().socialLogin;
    if (!socialLogin.isSupported())
        return;
    // The exchange sets the flag while testing it, so presses after the first go straight on to
    // the login.
    if (!std::exchange(_socialLoginInitialized, true) && socialLogin.isNetworkSupported())
        socialLogin.initialize(MainConstants::FACEBOOK_APP_ID());

    // Hidden before either path starts, so that a second press cannot begin another login.
    showLoginButton(false);
    if (socialLogin.isAuthenticated())
        requestProfile();
    else
        socialLogin.authenticate({"public_profile"});
}

// The graph reply signal does not say whose request it answers, so the flag marks that this screen
// is waiting for one.
void CasinoPreloaderScreen::requestProfile() {
    _isAwaitingProfile = true;
    device().socialLogin.requestGraph("me");
}

void CasinoPreloaderScreen::socialLogin_graphReplySignalHandler(const std::optional<std::string>& reply) {
    // Testing also clears the flag: one request takes one reply, and any other is dropped.
    if (!std::exchange(_isAwaitingProfile, false))
        return;
    const auto profile = SocialProfile::parse(reply.value_or(""));
    if (!profile) {
        showLoginButton(true);
        return;
    }
    // Encoding keeps a space or an ampersand in the name from breaking the query: id 12 and name
    // Ann Lee become 12%20Ann%20Lee.
    MainConstants::SUPPORT_URL =
        MainConstants::SUPPORT_URL_BASE() + "&name=" + percentEncoded(profile->id + " " + profile->name) + "&email=";
    getGamesParameter(device().socialLogin.accessToken(), profile->id);
}

void CasinoPreloaderScreen::getGamesParameter(const std::string& accessToken, const std::string& socialUserId) {
    // The social id serves only until the reply brings the user id, which then replaces it.
    protocolModel->userIdAuthorize = socialUserId;
    showStatus(TextConstants::LABEL_GET_INFORMATION);
    showLoginButton(false);

    HttpRequest request;
    request.url = MainConstants::MOBILE_LOGIN_URL() + "?uid=" + percentEncoded(socialUserId) +
                  "&access_token=" + percentEncoded(accessToken) +
                  "&message_hash=" + percentEncoded(MainConstants::GCMRegister);
    _loginCall = device().network.load(request, [this](const HttpReply& reply) {
        if (reply.isOk)
            AjaxOnResponse(reply.body);
        else
            AjaxOnError();
    });
}

// The server may answer with one of two bare words instead of login data. Both show the notice,
// and the button stays hidden.
void CasinoPreloaderScreen::AjaxOnResponse(const std::string& text) {
    if (text == "MAINTENANCE" || text == "BANNED")
        showMaintenanceNotice();
    else
        parseDataAndRunGame(text);
}

void CasinoPreloaderScreen::AjaxOnError() const {
    offerRetry(TextConstants::LABEL_CONNECTION_ERROR);
}

// A reply that cannot be parsed is treated like a failed connection. The welcome text and the
// lists are taken over even when the login then stops for want of an id.
void CasinoPreloaderScreen::parseDataAndRunGame(const std::string& text) {
    const auto reply = LoginReply::parse(text);
    if (!reply) {
        AjaxOnError();
        return;
    }
    protocolModel->gameProtocol().isReconnect = true;
    MainConstants::welcomeMessage = reply->welcomeMessage;
    replaceUnlessEmpty(MainConstants::worldLeaderboard, reply->worldLeaderboard);
    replaceUnlessEmpty(MainConstants::countryLeaderboard, reply->countryLeaderboard);
    replaceUnlessEmpty(MainConstants::friendsLeaderboard, reply->friendsLeaderboard);

    if (reply->sessionId.empty()) {
        device().graphSession.logOut();
        showLoginButton(true);
        return;
    }
    // Both ids must be in the protocol model before initialize is called, and only a reply with
    // both gets that far.
    protocolModel->passwordAuthorize = reply->sessionId;
    protocolModel->userIdAuthorize = reply->userId;
    if (reply->userId.empty()) {
        showLoginButton(true);
        return;
    }

    Logger::log(Logger::FLOW, "initialize");
    protocolModel->initialize();
    reload_casino = true;
    // The store's first show stays out of sight: it only settles earlier purchases.
    if (!std::exchange(_getPurchases, true))
        PopupHelper::buyChipsPopupShow();
}

// Without authorization the connection is closed before a retry is offered. If the player is
// authorized but the connection has dropped meanwhile, nothing happens here, and the connection
// handler shows the status.
void CasinoPreloaderScreen::checkAndStart() {
    if (!protocolModel->isAuthorized()) {
        protocolModel->disconnect();
        offerRetry(TextConstants::LABEL_CONNECTION_FAILED);
    } else if (protocolModel->isConnected()) {
        switchTo(START_SCREEN_ID);
    }
}

void CasinoPreloaderScreen::protocolModel_connectionChangeSignalHandler(bool isConnecting, bool isConnected,
                                                                        bool isFailed) {
    // The cases are tested by weight: a failure outweighs the other two flags, and being connected
    // outweighs connecting. With none of the three set, the connection has ended and this first
    // text stands.
    std::string status = TextConstants::LABEL_DISCONNECT_FROM_SERVER;
    if (isFailed)
        status = TextConstants::LABEL_CONNECTION_FAILED;
    else if (isConnected)
        status = TextConstants::LABEL_CONNECTED_TO + model->currentCasinoName();
    else if (isConnecting)
        status = TextConstants::LABEL_CONNECTING_TO + model->currentCasinoName();
    showStatus(status);
    Logger::log(Logger::FLOW, "  [CasinoPRELOADER] status:", status);

    // A casino change makes one attempt only, and without the button its end would be a dead end.
    const bool isOver = isFailed || (!isConnecting && !isConnected);
    if (isOver && !protocolModel->gameProtocol().isReconnect)
        showLoginButton(true);
}

} // namespace brelvan
