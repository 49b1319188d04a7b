#pragma once

#include "app/constants/BuddieRequestPopupState.h"
#include "framework/lite/component/image/UserPanel.h"
#include "framework/lite/component/popup/Message.h"

namespace brelvan {

class ProtocolModel;

/// Shows the server's buddy messages, each on its own frame of the inner clip "mc". Another player's request can be
/// approved or ignored, and closing the popup declines it.
class BuddieRequestPopup : public Message {
public:
    ProtocolModel* protocolModel = nullptr;
    /// Who asks. Entering any state but REQUEST_RECEIVE clears it.
    std::string userIdFrom;
    /// The way to the inner clip; read at binding.
    std::string namePrefix = "mc.";

    /// A BuddieRequestPopupState.
    int state() const { return _state; }
    void setState(int state);

    void setUpSender(const std::string& userName, const std::string& userImageURL);
    void setUpReceiver(const std::string& userName, const std::string& userImageURL);

protected:
    void assignView() override;

private:
    void applyState();
    void approveButton_clickSignalHandler();
    void ignoreButton_clickSignalHandler();
    void closeSignalHandler();

    int _state = BuddieRequestPopupState::REQUEST_SENT;
    UserPanel _senderUserPanel;
    UserPanel _receiverUserPanel;
    Button _approveButton;
    Button _ignoreButton;
};

} // namespace brelvan
