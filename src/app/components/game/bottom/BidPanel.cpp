/*
 * Turns taps on the betting buttons into commands and shows the controls that fit the current
 * decision. The owner feeds it in two ways: setState picks the visible buttons, and setUp fills in
 * the amounts. The slider holds the raise, which is read when the raise button is tapped. Once a
 * command has gone out, a signal lets the owner put the panel away.
 */
#include "app/components/game/bottom/BidPanel.h"

#include "app/model/ProtocolModel.h"
#include "framework/utils/FormatUtil.h"

#include <algorithm>

namespace brelvan {

namespace {

/// Without a step, a drag would end between two chips.
constexpr double SMALLEST_STEP = 1;

} // namespace

bool BidPanel::isAcceptableState(int state) {
    return std::ranges::count(ACCEPTABLE_STATES, state) != 0;
}

void BidPanel::setState(int state) {
    // BottomPanel passes on every state it enters, so the others are dropped here and the buttons
    // keep their last look while the panel is hidden.
    if (state == _state || !isAcceptableState(state))
        return;
    _state = state;
    stateChanged();
}

void BidPanel::setUp(std::string_view callValue, std::string_view raiseMin, std::string_view raiseMax,
                     std::string_view raiseStep) {
    setChildText("callText", FormatUtil::formatCutChipsWithNames(callValue));
    _raiseSlider.setCurrentRatio(0);
    _raiseSlider.setMinValue(FormatUtil::toChips(raiseMin));
    _raiseSlider.setMaxValue(FormatUtil::toChips(raiseMax));
    // A step below one chip is raised to 1, so 0 becomes 1 while 50 stays 50.
    _raiseSlider.stepValue = std::max(FormatUtil::toChips(raiseStep), SMALLEST_STEP);
}

void BidPanel::assignView() {
    SimpleComponent::assignView();
    _raiseSlider.formatter = [](double value) {
        return FormatUtil::formatCutChipsWithNames(FormatUtil::formatDigits(value));
    };
    bind(_raiseSlider, "raiseSlider");
    // The slider's own text is cut to fit a button, so the amount that will be sent is also written out in full.
    subscriptions.add(_raiseSlider.valueChangeSignal(),
                      [this] { setChildText("raiseSlider.exactValueText", FormatUtil::formatChips(raiseValue())); });

    bindBidButton(_checkButton, "checkButton", [this] { protocolModel->check(); });
    bindBidButton(_callButton, "callButton", [this] { protocolModel->call(); });
    bindBidButton(_raiseButton, "raiseButton", [this] { protocolModel->raise(raiseValue()); });
    bindBidButton(_foldButton, "foldButton", [this] { protocolModel->fold(); });
    bindBidButton(_allInButton, "allInButton", [this] { protocolModel->allIn(); });
    // The amount must not catch taps meant for the call button.
    if (const auto callText = child("callText"))
        callText->setPointerEnabled(false);
    // Called directly because setState ignores a state equal to the current one, and the starting
    // BID_CHECK would never reach the new views.
    stateChanged();
}

void BidPanel::bindBidButton(Button& button, std::string_view name, std::function<void()> sendCommand) {
    // The command goes out before the signal, whose listener in BottomPanel hides the panel. The
    // function is moved into the handler because it must outlive this call.
    subscriptions.add(bind(button, name).clickSignal(), [this, send = std::move(sendCommand)] {
        send();
        _bidButtonClickSignal.dispatch();
    });
}

void BidPanel::stateChanged() {
    const bool isCall = _state == GameBottomPanelState::BID_CALL;
    // Here the call and raise buttons give way to their disabled pictures and the slider goes too.
    // Fold and all in are not touched in any state.
    const bool isAllInOrFold = _state == GameBottomPanelState::BID_ALL_IN;
    _checkButton.setVisible(_state == GameBottomPanelState::BID_CHECK);
    _callButton.setVisible(isCall);
    setChildVisible("callText", isCall);
    _raiseSlider.setVisible(!isAllInOrFold);
    _raiseButton.setVisible(!isAllInOrFold);
    setChildVisible("callButtonDisabled", isAllInOrFold);
    setChildVisible("raiseButtonDisabled", isAllInOrFold);
}

// Serves both the exact text and the raise command, so the two cannot differ.
std::string BidPanel::raiseValue() const {
    return FormatUtil::formatDigits(_raiseSlider.currentValue());
}

} // namespace brelvan
