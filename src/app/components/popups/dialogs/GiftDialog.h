#pragma once

#include "framework/lite/component/image/UserPanel.h"
#include "framework/lite/component/popup/Message.h"
#include "framework/net/protocol/vo/GiftUserVO.h"

namespace brelvan {

class ProtocolModel;

/// Shows a gift between its sender and its receiver. OK confirms it to the server; closing sends nothing.
class GiftDialog : public Message {
public:
    ProtocolModel* protocolModel = nullptr;

    /// Does nothing while unbound.
    void setUp(const GiftUserVO& receiverDataVO, const GiftUserVO& senderDataVO, const std::string& giftImageURL);

protected:
    void assignView() override;

private:
    void bindUserPanel(UserPanel& panel, const std::string& role);

    UserPanel _senderUserPanel;
    UserPanel _receiverUserPanel;
    UserImage _giftImage;
};

} // namespace brelvan
