/*
 * Connects the start screen's view to the player's data and to the actions behind its buttons. The
 * user panel is filled at binding and refilled on each change of the current user. The taps then
 * go to the protocol model, the screen manager, a popup or the system's browser.
 */
#include "app/components/StartScreen.h"

#include "app/constants/MainConstants.h"
#include "app/helpers/PopupHelper.h"
#include "app/model/MainModel.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/ResizeManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "platform/device/Device.h"
#include "platform/device/System.h"

namespace brelvan {

StartScreen::StartScreen() {
    _userPanel.data1TextName = "balanceText";
    // The left names are the panel's own, the right ones the user object's: the panel's data1
    // reads userCreditFormatted and shows it in balanceText.
    _userPanel.propertyAliasLookup = {{"userImageURL", "userImageURLNormal"}, {"data1", "userCreditFormatted"}};
}

void StartScreen::assignView() {
    BaseScreen::assignView();
    bind(_userPanel, "userPanel").setUp(protocolModel->currentUserVO());
    subscriptions.add(protocolModel->currentUserVOChangeSignal(), &_userPanel, &UserPanel::setUp);

    // Frames count from 1 and casinos from 0, so casino 0 shows frame 1.
    setChildFrame("userPanel.casino01", model->currentCasinoIndex() + 1);
    onChildClick("userPanel.casino01", this, &StartScreen::toggleCasinoSelector);
    bindButtons();
    leaveOnCasinoChange();
    leaveOnJoin();
}

void StartScreen::bindButtons() {
    subscriptions.add(bind(_playNowButton, "playNowButton").clickSignal(), protocolModel, &ProtocolModel::playNow);
    subscriptions.add(bind(_lobbyButton, "lobbyButton").clickSignal(),
                      [this] { systemManager()->screenManager()->show(MainConstants::SCREEN_LOBBY); });
    subscriptions.add(bind(_leaderboardButton, "bottomPanel.leaderboardButton").clickSignal(),
                      &PopupHelper::leaderboardPopupShow);
    subscriptions.add(bind(_supportButton, "bottomPanel.supportButton").clickSignal(),
                      [] { device().system.openPage(MainConstants::SUPPORT_URL); });
    subscriptions.add(bind(_getChipsButton, "getChipsButton").clickSignal(), &PopupHelper::buyChipsPopupShow);
    onChildClick("settings", &PopupHelper::settingsPopupShow);
}

void StartScreen::toggleCasinoSelector() {
    // A further tap destroys the previous selector before it builds a new one, so there is at most
    // one.
    _casinoSelector.emplace(viewObject(), *model).showDialog();
}

void StartScreen::onResize() {
    BaseScreen::onResize();
    const auto topBackground = child("userPanel.background");
    if (topBackground && resizeManager->isApplicationResizeable())
        topBackground->setWidth(resizeManager->stageWidth());
}

} // namespace brelvan
