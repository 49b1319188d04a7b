#pragma once

#include "framework/lite/component/popup/Message.h"

namespace brelvan {

class ProtocolModel;

/// The form for a new private room. It sends what the player typed, which the server judges, and keeps it for the next
/// time.
class PrivateRoomPopup : public Message {
public:
    ProtocolModel* protocolModel = nullptr;

protected:
    void assignView() override;

private:
    std::string field(const std::string& name) const { return childText("createRoomPanel." + name); }
    void okSignalHandler() const;
};

} // namespace brelvan
