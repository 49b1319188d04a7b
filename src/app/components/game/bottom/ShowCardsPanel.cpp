/*
 * Shows one button to a winner and a show/hide pair otherwise, and reports any tap through a
 * single signal, whereas the hide button alone also sends a command.
 */
#include "app/components/game/bottom/ShowCardsPanel.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

void ShowCardsPanel::setIsWinMode(bool isWinMode) {
    _isWinMode = isWinMode;
    refreshButtons();
}

void ShowCardsPanel::assignView() {
    SimpleComponent::assignView();
    bind(_showCardsButton1, "showCardsButton1");
    bind(_showCardsButton, "showCardsButton");
    bind(_hideCardsButton, "hideCardsButton");
    // Applies a mode that was set before the views were bound.
    refreshButtons();

    subscriptions.add(_hideCardsButton.clickSignal(), protocolModel, &ProtocolModel::hideCardsOnGameOver);
    for (Button* button : {&_showCardsButton1, &_showCardsButton, &_hideCardsButton})
        subscriptions.add(button->clickSignal(), [this] { _buttonClickSignal.dispatch(); });
}

void ShowCardsPanel::refreshButtons() {
    _showCardsButton1.setVisible(_isWinMode);
    _showCardsButton.setVisible(!_isWinMode);
    _hideCardsButton.setVisible(!_isWinMode);
}

} // namespace brelvan
