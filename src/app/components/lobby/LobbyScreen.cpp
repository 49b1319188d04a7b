/*
 * Assembles the lobby from panels that each get the models they need and then a child view, and
 * connects them. Binding comes first, then the popups, the layout and the advertisement count, and
 * the subscriptions come last, so initial values set on the check boxes do not reach this screen's
 * handlers. One shared counter links the buddies drawer to the two promotional panels.
 */
#include "app/components/lobby/LobbyScreen.h"

#include "app/Main.h"
#include "app/constants/TextConstants.h"
#include "app/helpers/JSCallHelper.h"
#include "app/helpers/PopupHelper.h"
#include "app/model/MainModel.h"
#include "framework/lite/managers/ResizeManager.h"
#include "platform/device/AdService.h"

namespace brelvan {

namespace {

constexpr int VISITS_PER_INTERSTITIAL = 2;

} // namespace

void LobbyScreen::assignView() {
    BaseScreen::assignView();
    bindPanels();
    bindPromotions();
    _hideMiniTableCheckBox.setChecked(false);
    bind(_hideMiniTableCheckBox, "miniTableViewer");
    _hideBuddiesCheckBox.setChecked(false);
    bind(_hideBuddiesCheckBox, "buddiePanel");
    bind(_menuButton, "menuButton");
    if (const auto countText = child("hideBuddiesCheckBox.personCountText"))
        countText->setPointerEnabled(false);

    checkAndShowPopups();
    // Read before onResize moves the viewer, so that later shifts start from the layout's own
    // position.
    _initialMiniTableViewerX = _miniTableViewer.viewObject() ? _miniTableViewer.viewObject()->x() : 0;
    onResize();
    stepInterstitialCounter();
    subscribe();
}

void LobbyScreen::onResize() {
    BaseScreen::onResize();
    if (_miniTableViewer.viewObject() && resizeManager->isApplicationResizeable())
        _miniTableViewer.viewObject()->setX(_initialMiniTableViewerX + resizeManager->shiftX());
}

void LobbyScreen::bindPanels() {
    _playNowPanel.protocolModel = protocolModel;
    bind(_playNowPanel, "tableListPanel");

    _welcomePanel.model = model;
    _welcomePanel.protocolModel = protocolModel;
    bind(_welcomePanel, "welcomePanel");

    bind(_leftPanel, "leftPanel");

    _buddiePanel.model = model;
    _buddiePanel.protocolModel = protocolModel;
    _buddiePanel.isHorizontal = true;
    _buddiePanel.personCountText2Name = "parent.personCountText";
    bind(_buddiePanel, "buddiePanel.buddiePanel_mc");

    _tableListPanel.model = model;
    _tableListPanel.protocolModel = protocolModel;
    // Shares its view with _playNowPanel, so a change to that child affects both.
    bind(_tableListPanel, "tableListPanel");

    _miniTableViewer.protocolModel = protocolModel;
    bind(_miniTableViewer, "miniTableViewer.panel_mc.mc");
}

void LobbyScreen::bindPromotions() {
    _inviteFriendsPanel.model = model;
    bind(_inviteFriendsPanel, "inviteFriendsPanel.inviteFriendsPanel_mc");
    bind(_adsPanel, "adsPanel.panel_mc");

    // Starts the count afresh at binding, before the panels receive its address.
    _enableShowVO = {};
    bindHidden(_appearableAdsPanel, "adsPanel");
    bindHidden(_appearableInviteFriendsPanel, "inviteFriendsPanel");

    _resizeableInviteFriendsPanel.isPlaceOnZero = true;
    _resizeableInviteFriendsPanel.isResizeToStage = true;
    bind(_resizeableInviteFriendsPanel, "inviteFriendsPanel.modal.mc");
}

// Must set the counter and the delays before binding. Both panels point to the same member, so
// they follow one count and must not outlive this screen.
void LobbyScreen::bindHidden(AppearablePanel& panel, std::string_view path) {
    panel.enableShowVO = &_enableShowVO;
    panel.timeBeforeAppear = 0;
    panel.timeBeforeDisappear = 0;
    bind(panel, path);
}

void LobbyScreen::subscribe() {
    leaveOnCasinoChange();
    leaveOnJoin();
    subscriptions.add(_hideBuddiesCheckBox.checkedChangeSignal(),
                      [this] { _enableShowVO.count(_hideBuddiesCheckBox.checked()); });
    subscriptions.add(_menuButton.clickSignal(), [] { switchTo(MainConstants::SCREEN_START); });
    subscriptions.add(_buddiePanel.closeButtonClickSignal(), [this] { _hideBuddiesCheckBox.setChecked(false); });
    subscriptions.add(_miniTableViewer.closeButtonClickSignal(), [this] { _hideMiniTableCheckBox.setChecked(false); });
    onChildClick("settingsButton", &PopupHelper::settingsPopupShow);
}

void LobbyScreen::checkAndShowPopups() const {
    if (JSCallHelper::isNewUser())
        PopupHelper::messagePopupShow(TextConstants::NEW_USER_TEXT);
    // The exchange sets the flag and returns its old value, so welcome and bonus get one chance
    // while it stays set. The new-user text above is checked on each visit.
    if (std::exchange(model->isWelcomeProcessed, true))
        return;

    // A welcome text takes precedence over the bonus, and just the first bonus entry is shown.
    if (const auto welcome = JSCallHelper::getWelcomeMessage(); !welcome.empty())
        PopupHelper::messagePopupShow(welcome);
    else if (const auto bonus = JSCallHelper::getDailyBonus(); !bonus.empty() && !bonus.front().empty())
        PopupHelper::messagePopupShow(bonus.front());
}

// Counts visits in a static of Main, so the number outlives this screen. From 0, the first visit
// makes it 1 and returns; the second makes it 2, resets it and asks for an advertisement. The
// reset happens even without an ad client.
void LobbyScreen::stepInterstitialCounter() {
    if (++Main::adClientCounter < VISITS_PER_INTERSTITIAL)
        return;
    Main::adClientCounter = 0;
    if (Main::adClient)
        Main::adClient->showInterstitial(Main::INTERSTITIAL_LOCATION);
}

} // namespace brelvan
