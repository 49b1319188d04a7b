#pragma once

#include "app/constants/GameBottomPanelState.h"
#include "framework/lite/component/input/Slider.h"

namespace brelvan {

class ProtocolModel;

/// The betting controls: fold, check or call, raise with its slider, and all in. A tap sends one command.
class BidPanel : public SimpleComponent {
public:
    /// The states of the bottom panel in which the player must act.
    static constexpr std::array ACCEPTABLE_STATES = {GameBottomPanelState::BID_ALL_IN, GameBottomPanelState::BID_CALL,
                                                     GameBottomPanelState::BID_CHECK};
    static bool isAcceptableState(int state);

    ProtocolModel* protocolModel = nullptr;

    int state() const { return _state; }
    /// Any state but the acceptable ones leaves the controls as they are.
    void setState(int state);

    /// Takes the amounts of a decision, and moves the slider to the smallest raise.
    void setUp(std::string_view callValue, std::string_view raiseMin, std::string_view raiseMax,
               std::string_view raiseStep);

    /// After a button has sent its command.
    Signal<>& bidButtonClickSignal() { return _bidButtonClickSignal; }

protected:
    void assignView() override;

private:
    void bindBidButton(Button& button, std::string_view name, std::function<void()> sendCommand);
    void stateChanged();
    std::string raiseValue() const;

    int _state = GameBottomPanelState::BID_CHECK;
    Slider _raiseSlider;
    Button _checkButton;
    Button _callButton;
    Button _raiseButton;
    Button _foldButton;
    Button _allInButton;
    Signal<> _bidButtonClickSignal;
};

} // namespace brelvan
