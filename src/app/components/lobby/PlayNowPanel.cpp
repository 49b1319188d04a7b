/*
 * Binds a button and a rank panel and passes each click on to ProtocolModel; without a model a
 * click does nothing.
 */
#include "app/components/lobby/PlayNowPanel.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

void PlayNowPanel::assignView() {
    SimpleComponent::assignView();
    bind(_playNowButton, "playNowButton");
    bind(_rankPanel, "rankPanel");
    subscriptions.add(_playNowButton.clickSignal(), this, &PlayNowPanel::playNowButton_clickSignalHandler);
}

void PlayNowPanel::playNowButton_clickSignalHandler() const {
    if (protocolModel)
        protocolModel->playNow();
}

} // namespace brelvan
