/*
 * Shows one player's details and passes that player's id to the buddy request, the gift shop and
 * the menu panel. Binding connects the buttons once, and each later setUp changes the player they
 * act on. The model must be set before either step.
 */
#include "app/components/popups/dialogs/ProfileDialog.h"

#include "app/helpers/PopupHelper.h"
#include "app/model/ProtocolModel.h"

namespace brelvan {

void ProfileDialog::setUp(const UserVOPtr& userVO, bool isBuddieAdded) {
    _addAsBuddieButton.setVisible(userVO != nullptr);
    if (!userVO) {
        setChildVisible("levelPanel", false);
        _sendGiftButton.setVisible(false);
    }
    // The buttons' visibility is settled above even without a view; everything below needs both
    // the user and the view.
    if (!userVO || !viewObject())
        return;

    _profileUserId = userVO->userId();
    _userPanel.setUp(UserPanel::userData(userVO->userName() + "'s Profile", userVO->userImageURLNormal()));
    _levelPanel.setLevel(toInt(userVO->level));
    // The panel shows itself only when its level changes, and an opening without a user may have hidden it.
    setChildVisible("levelPanel", _levelPanel.level() > 0);
    setChildText("chipsValueText", userVO->userCreditFormatted());
    _addAsBuddieButton.setText(isBuddieAdded ? "Remove buddie" : "Add as buddie");
    // Gifts are offered only while the model reports the user as seated.
    _sendGiftButton.setVisible(protocolModel->isUserSitted());

    _profileMenuPanel.userId = _profileUserId;
    // Or else the mute box would still tell of the previous player.
    _profileMenuPanel.show();
}

void ProfileDialog::assignView() {
    Message::assignView();
    bind(_userPanel, viewObject());
    bind(_levelPanel, "levelPanel");
    // The panel receives the pointer as it is now, so a model set after binding would not reach
    // it.
    _profileMenuPanel.protocolModel = protocolModel;
    _profileMenuPanel.isInPlayerSeat = false;
    bind(_profileMenuPanel, "profileMenuPanel");
    bind(_viewProfileButton, "viewProfileButton").setVisible(false);

    // The handlers read _profileUserId at the click, not at binding, so they need no new
    // subscription when the player changes.
    subscriptions.add(bind(_addAsBuddieButton, "addAsBuddieButton").clickSignal(),
                      [this] { protocolModel->buddiesRequest_sendRequest(_profileUserId); });
    subscriptions.add(bind(_sendGiftButton, "sendGiftButton").clickSignal(),
                      [this] { PopupHelper::giftShopPopupShow(_profileUserId); });
}

} // namespace brelvan
