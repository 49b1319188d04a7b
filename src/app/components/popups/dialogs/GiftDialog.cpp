/*
 * Fills two user panels and a gift picture, and tells the model that the gift is accepted when OK
 * is pressed. Both panels are bound to the dialog's own view, so only their child names keep them
 * apart.
 */
#include "app/components/popups/dialogs/GiftDialog.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

void GiftDialog::setUp(const GiftUserVO& receiverDataVO, const GiftUserVO& senderDataVO,
                       const std::string& giftImageURL) {
    if (!viewObject())
        return;
    _receiverUserPanel.setUp(UserPanel::userData(receiverDataVO.userName, receiverDataVO.userImageURL));
    _senderUserPanel.setUp(UserPanel::userData(senderDataVO.userName, senderDataVO.userImageURL));
    _giftImage.loadUserImage(giftImageURL);
}

void GiftDialog::assignView() {
    Message::assignView();
    bindUserPanel(_senderUserPanel, "sender");
    bindUserPanel(_receiverUserPanel, "receiver");
    bind(_giftImage, "giftImage");
    subscriptions.add(okSignal(), [this] { protocolModel->acceptGift(); });
}

void GiftDialog::bindUserPanel(UserPanel& panel, const std::string& role) {
    // The role is the prefix of the child names: "sender" gives "senderNameText" and
    // "senderImage".
    panel.userNameTextName = role + "NameText";
    panel.userImageName = role + "Image";
    bind(panel, viewObject());
}

} // namespace brelvan
