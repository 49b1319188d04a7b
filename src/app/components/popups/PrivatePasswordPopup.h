#pragma once

#include "framework/lite/component/popup/Message.h"

namespace brelvan {

class ProtocolModel;

/// Asks for a private room's password, and joins the room that is selected in the lobby with it.
class PrivatePasswordPopup : public Message {
public:
    ProtocolModel* protocolModel = nullptr;

protected:
    void assignView() override;

private:
    void okSignalHandler() const;
};

} // namespace brelvan
