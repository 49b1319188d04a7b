/*
 * Holds one state, which applyState turns into the inner clip's frame and the visibility of panels
 * and buttons. The state may be set before binding: applyState does nothing without a view, and
 * assignView calls it again. The answers all send userIdFrom to the model, so it must be set by
 * the time the player responds to a request.
 */
#include "app/components/popups/BuddieRequestPopup.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

using State = BuddieRequestPopupState;

void BuddieRequestPopup::setState(int state) {
    if (std::exchange(_state, state) != state)
        applyState();
}

void BuddieRequestPopup::setUpSender(const std::string& userName, const std::string& userImageURL) {
    _senderUserPanel.setUp(UserPanel::userData(userName, userImageURL));
}

void BuddieRequestPopup::setUpReceiver(const std::string& userName, const std::string& userImageURL) {
    _receiverUserPanel.setUp(UserPanel::userData(userName, userImageURL));
}

void BuddieRequestPopup::assignView() {
    // Keeps a second binding from adding the prefix again, which would give names like
    // mc.mc.closeButton. Only the title's name is tested, so the four names must be prefixed or
    // left plain together.
    if (!titleTextName.starts_with(namePrefix)) {
        for (std::string* name : {&titleTextName, &messageTextName, &okButtonName, &closeButtonName})
            name->insert(0, namePrefix);
    }
    Message::assignView();
    // Without the inner clip, none of the panels, buttons or handlers below are connected.
    if (!child<MovieClip>("mc"))
        return;

    _senderUserPanel.isHideOnNull = _receiverUserPanel.isHideOnNull = false;
    bind(_senderUserPanel, "mc.senderUserPanel");
    bind(_receiverUserPanel, "mc.receiverUserPanel");
    bind(_approveButton, "mc.approveButton");
    bind(_ignoreButton, "mc.ignoreButton");
    applyState();

    subscriptions.add(closeSignal(), this, &BuddieRequestPopup::closeSignalHandler);
    subscriptions.add(_approveButton.clickSignal(), this, &BuddieRequestPopup::approveButton_clickSignalHandler);
    subscriptions.add(_ignoreButton.clickSignal(), this, &BuddieRequestPopup::ignoreButton_clickSignalHandler);
}

void BuddieRequestPopup::applyState() {
    if (!viewObject())
        return;
    const bool isAsked = _state == State::REQUEST_RECEIVE;
    if (!isAsked)
        userIdFrom.clear();
    // The state's number is also the frame number in the clip, so the two must change together.
    setChildFrame("mc", _state);
    setChildVisible("mc.senderUserPanel.senderTextBackground", _state != State::ACCEPTED && _state != State::REMOVED);
    setChildVisible("mc.receiverUserPanel", _state == State::REQUEST_SENT);
    _approveButton.setVisible(isAsked);
    _ignoreButton.setVisible(isAsked);
}

void BuddieRequestPopup::approveButton_clickSignalHandler() {
    protocolModel->buddiesRequest_accept(userIdFrom);
    hide();
}

void BuddieRequestPopup::ignoreButton_clickSignalHandler() {
    protocolModel->buddiesRequest_ignore(userIdFrom);
    hide();
}

void BuddieRequestPopup::closeSignalHandler() {
    // In the other states there is no request to decline, so closing sends nothing.
    if (_state == State::REQUEST_RECEIVE)
        protocolModel->buddiesRequest_cancel(userIdFrom);
}

} // namespace brelvan
