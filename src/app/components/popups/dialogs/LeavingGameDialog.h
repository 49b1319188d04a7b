#pragma once

#include "framework/lite/component/popup/Message.h"

namespace brelvan {

class ProtocolModel;

/// Asks whether the player really wants to leave this table for a friend's.
class LeavingGameDialog : public Message {
public:
    static constexpr int NO_ROOM = 0;

    ProtocolModel* protocolModel = nullptr;
    /// The room that OK joins.
    int roomId = NO_ROOM;

protected:
    void assignView() override;

private:
    void okSignalHandler() const;
};

} // namespace brelvan
