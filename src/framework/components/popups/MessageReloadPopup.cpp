/*
 * Reloads the application when a signal fires whose flag is set; each flag is captured by
 * reference and read at that moment, so changes after binding still count.
 */
#include "framework/components/popups/MessageReloadPopup.h"

#include "framework/lite/utils/ExternalUtil.h"

namespace brelvan {

void MessageReloadPopup::assignView() {
    Message::assignView();
    reloadOn(okSignal(), isReloadOnOk);
    reloadOn(closeSignal(), isReloadOnClose);
    reloadOn(hideSignal(), isReloadOnHide);
}

void MessageReloadPopup::reloadOn(Signal<Message&>& signal, const bool& isWanted) {
    subscriptions.add(signal, [&isWanted] {
        if (isWanted)
            ExternalUtil::reload();
    });
}

} // namespace brelvan
