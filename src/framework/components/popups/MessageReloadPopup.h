#pragma once

#include "framework/lite/component/popup/Message.h"

namespace brelvan {

/// Shows any text, and can end the application when it is dismissed.
class MessageReloadPopup : public Message {
public:
    bool isReloadOnOk = false;
    /// The cancel button counts as a close button.
    bool isReloadOnClose = false;
    bool isReloadOnHide = false;

protected:
    void assignView() override;

private:
    void reloadOn(Signal<Message&>& signal, const bool& isWanted);
};

} // namespace brelvan
