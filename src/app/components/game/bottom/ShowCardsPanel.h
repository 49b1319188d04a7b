#pragma once

#include "framework/lite/component/button/Button.h"

namespace brelvan {

class ProtocolModel;

/// The choice, at the end of a hand, whether to show one's cards. Showing them needs no command, and a winner is
/// offered nothing else.
class ShowCardsPanel : public SimpleComponent {
public:
    ProtocolModel* protocolModel = nullptr;

    bool isWinMode() const { return _isWinMode; }
    void setIsWinMode(bool isWinMode);

    /// After a tap on any of the buttons.
    Signal<>& buttonClickSignal() { return _buttonClickSignal; }

protected:
    void assignView() override;

private:
    void refreshButtons();

    bool _isWinMode = false;
    Button _showCardsButton1;
    Button _showCardsButton;
    Button _hideCardsButton;
    Signal<> _buttonClickSignal;
};

} // namespace brelvan
