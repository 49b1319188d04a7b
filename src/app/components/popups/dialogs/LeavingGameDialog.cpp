/*
 * On OK, asks the model to join the room in roomId; while that is still NO_ROOM, OK joins nothing.
 */
#include "app/components/popups/dialogs/LeavingGameDialog.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

void LeavingGameDialog::assignView() {
    Message::assignView();
    subscriptions.add(okSignal(), this, &LeavingGameDialog::okSignalHandler);
}

void LeavingGameDialog::okSignalHandler() const {
    if (roomId != NO_ROOM)
        protocolModel->joinTable(roomId);
}

} // namespace brelvan
