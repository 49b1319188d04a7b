/*
 * Keeps at most one of four advance choices ticked and turns it into a command when a decision
 * arrives. BottomPanel calls process while it shows this panel, and resets the choice when the
 * game is reset.
 */
#include "app/components/game/bottom/BidNextPanel.h"

#include "app/model/ProtocolModel.h"
#include "framework/net/protocol/constants/BidButtonsState.h"

namespace brelvan {

void BidNextPanel::reset() {
    for (Choice& choice : _choices)
        choice.checkBox.setChecked(false);
}

bool BidNextPanel::process(int bidButtonsState) const {
    if (bidButtonsState != BidButtonsState::NEXT && !BidButtonsState::isBidState(bidButtonsState))
        return false;

    // Check/fold checks when checking is offered and folds otherwise. A plain check that meets a
    // bet matches no branch, so the result is false and the player is asked.
    if ((isCheck() || isCheckFold()) && bidButtonsState == BidButtonsState::ALLIN_CHECK_RAISE_FOLD)
        protocolModel->check();
    else if (isCheckFold() || isFold())
        protocolModel->fold();
    else if (isCallAny() && bidButtonsState == BidButtonsState::ALLIN_CALL_RAISE_FOLD)
        protocolModel->call();
    else
        return false;
    return true;
}

void BidNextPanel::assignView() {
    SimpleComponent::assignView();
    bindChoice(CHECK, "check");
    bindChoice(CHECK_FOLD, "checkFold");
    bindChoice(FOLD, "fold");
    bindChoice(CALL_ANY, "callAny");
    reset();
}

void BidNextPanel::bindChoice(Action action, const std::string& name) {
    Choice& choice = _choices[action];
    subscriptions.add(bind(choice.button, name + "Button").clickSignal(), this, &BidNextPanel::selectButton);
    if (const auto box = bind(choice.checkBox, name + "CheckBox").displayObject())
        box->setPointerEnabled(false);
}

void BidNextPanel::selectButton(const Button& button) {
    // One pass both clears the other boxes and toggles the tapped one: with fold ticked, a tap on
    // check moves the tick there, and a second tap on check leaves none.
    for (Choice& choice : _choices)
        choice.checkBox.setChecked(&choice.button == &button && !choice.checkBox.checked());
}

} // namespace brelvan
