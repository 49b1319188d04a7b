/*
 * Ties each control of the player menu to a protocol call, a popup or a web page about the player
 * in userId. The buttons share one wrapper that runs the action and then closes the menu if it
 * sits on a seat. The three report links stay folded away until the report button opens them.
 * Showing the menu folds them again and reads the mute and seat state afresh from the protocol
 * model.
 */
#include "app/components/common/ProfileMenuPanel.h"

#include "app/helpers/PopupHelper.h"
#include "app/model/ProtocolModel.h"
#include "app/utils/PokerURLUtil.h"
#include "platform/device/Device.h"
#include "platform/device/System.h"

namespace brelvan {

namespace {

constexpr Point POSITION_IN_SEAT{-7, 10};

} // namespace

void ProfileMenuPanel::show() {
    const auto& view = displayObject();
    if (!view)
        return;
    if (isInPlayerSeat)
        view->setPosition(POSITION_IN_SEAT);
    view->setVisible(true);
    setReportLinksShown(false);
    _sendGiftButton.setEnabled(protocolModel && protocolModel->isUserSitted());

    // Setting the box can raise the same signal as a tap. The flag makes the handler ignore it, so
    // that opening the menu sends no mute request; it must be lowered again or real taps would be
    // lost.
    _isRefreshingMuteBox = true;
    _mutePlayerCheckBox.setChecked(protocolModel && protocolModel->isUserMuted(userId));
    _isRefreshingMuteBox = false;
}

void ProfileMenuPanel::hide() {
    if (const auto& view = displayObject()) {
        view->setVisible(false);
        setReportLinksShown(false);
    }
}

void ProfileMenuPanel::assignView() {
    SimpleComponent::assignView();
    subscriptions.add(bind(_closeButton, "closeButton").clickSignal(), this, &ProfileMenuPanel::hide);
    // Place and user are read at the tap, not at binding, so the owner may change them in between.
    bindAction(_profileButton, "profileButton", [this] { protocolModel->getUserInfoByPlace(placeIndex); });
    bindAction(_sendGiftButton, "sendGiftButton", [this] { PopupHelper::giftShopPopupShow(userId); });
    bindAction(_addBuddieButton, "addBuddieButton", [this] { protocolModel->buddiesRequest_sendRequest(userId); });

    // The box is cleared before its signal is subscribed to, so this does not reach the handler.
    bind(_mutePlayerCheckBox, "mutePlayerCheckBox").setChecked(false);
    subscriptions.add(_mutePlayerCheckBox.checkedChangeSignal(), this,
                      &ProfileMenuPanel::mutePlayerCheckBox_checkedChangeSignalHandler);

    subscriptions.add(bind(_reportPlayerButton, "reportPlayerButton").clickSignal(), this,
                      &ProfileMenuPanel::reportPlayerButton_clickSignalHandler);
    bindReportLink(_chipsellingButton, "chipsellingButton", PokerURLUtil::getProfileChipsellingButtonURL);
    bindReportLink(_cheatingButton, "cheatingButton", PokerURLUtil::getProfileCheatingButtonURL);
    bindReportLink(_otherButton, "otherButton", PokerURLUtil::getProfileOtherButtonURL);

    setReportLinksShown(false);
    hideInSeat();
}

void ProfileMenuPanel::bindAction(Button& button, std::string_view name, std::function<void()> action) {
    // The action runs before the menu closes.
    subscriptions.add(bind(button, name).clickSignal(), [this, action = std::move(action)] {
        action();
        hideInSeat();
    });
}

void ProfileMenuPanel::bindReportLink(Button& button, std::string_view name, ReportURLBuilder buildURL) {
    bindAction(button, name, [this, buildURL] {
        device().system.openPage(buildURL(userId));
        // In a dialog, where the menu stays open, this is what folds the links after a report.
        setReportLinksShown(false);
    });
}

void ProfileMenuPanel::setReportLinksShown(bool areShown) {
    // The state is remembered here because the report button toggles from it.
    _areReportLinksShown = areShown;
    for (Button* link : {&_chipsellingButton, &_cheatingButton, &_otherButton})
        link->setVisible(areShown);
}

void ProfileMenuPanel::hideInSeat() {
    if (isInPlayerSeat)
        hide();
}

void ProfileMenuPanel::mutePlayerCheckBox_checkedChangeSignalHandler() {
    if (_isRefreshingMuteBox)
        return;
    // The box has already changed when the signal arrives, so checked means that the player is to
    // be muted now.
    if (_mutePlayerCheckBox.checked())
        protocolModel->muteUser(userId);
    else
        protocolModel->unmuteUser(userId);
    hideInSeat();
}

void ProfileMenuPanel::reportPlayerButton_clickSignalHandler() {
    setReportLinksShown(!_areReportLinksShown);
    // The first tap opens the links and has to leave the menu open for a choice. A second tap
    // folds them without a report and closes a seat's menu.
    if (!_areReportLinksShown)
        hideInSeat();
}

} // namespace brelvan
