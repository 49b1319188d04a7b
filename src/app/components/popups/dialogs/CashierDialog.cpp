/*
 * Offers a buy-in and sends it with the seat index when the player presses OK. Binding prepares
 * the slider and the OK handler; setUp, which needs the bound view, then stores the credit and
 * limits as numbers and fills in the texts for a cash table or a sit-and-go. The OK handler works
 * from those stored numbers, so setUp has to run for each new table or seat.
 */
#include "app/components/popups/dialogs/CashierDialog.h"

#include "app/model/ProtocolModel.h"
#include "framework/utils/FormatUtil.h"
#include "platform/display/Stage.h"

namespace brelvan {

namespace {

constexpr int CASH_FRAME = 1;
constexpr int SITNGO_FRAME = 2;
constexpr double BUTTON_STEP = 5000;
constexpr double DRAG_STEP = 1000;

} // namespace

void CashierDialog::setUp(const JoinedTableVOPtr& table, const std::string& userCredit, int placeIndex) {
    if (!viewObject() || !table)
        return;
    isAutoCenter = true;
    onResize();

    _userCredit = FormatUtil::toChips(userCredit);
    _placeToSitIndex = placeIndex;
    _minBuyValue = FormatUtil::toChips(table->min_buy);
    _maxBuyValue = FormatUtil::toChips(table->max_buy);
    _isSitngoMode = table->isSitngoMode();
    refreshMode();

    // Each mode fills only some of these texts, so all are emptied first. This also removes the
    // reason for an earlier refusal.
    for (const char* name :
         {"buyinLabelText", "blindIncText", "reasText", "minBuyText", "maxBuyText", "buyinText", "feeText"})
        setChildText(name, "");
    if (_isSitngoMode)
        showSitngoTerms(*table);
    else
        showCashLimits(*table);
    setChildText("userBalanceText", FormatUtil::formatChips(userCredit));
}

void CashierDialog::assignView() {
    Message::assignView();
    _buyinSlider.deltaValue = BUTTON_STEP;
    _buyinSlider.stepValue = DRAG_STEP;
    _buyinSlider.formatter = [](double value) { return FormatUtil::formatChips(FormatUtil::formatDigits(value)); };
    bind(_buyinSlider, "buyinSlider");
    // Until setUp has run, this shows the mode held so far, which is cash at first.
    refreshMode();
    subscriptions.add(okSignal(), this, &CashierDialog::okSignalHandler);
}

// Switches the frame and the visible controls together. Both binding and setUp call it, so that
// the view agrees with _isSitngoMode whichever came last.
void CashierDialog::refreshMode() {
    setChildFrame("this", _isSitngoMode ? SITNGO_FRAME : CASH_FRAME);
    _buyinSlider.setVisible(!_isSitngoMode);
    for (const char* name : {"minBuyText", "maxBuyText", "buyinText"})
        setChildVisible(name, !_isSitngoMode);
    setChildVisible("feeText", _isSitngoMode);
}

void CashierDialog::showSitngoTerms(const JoinedTableVO& table) {
    // Kept as a number because the OK handler offers this fee in place of the slider's value.
    _sitngoFee = FormatUtil::toChips(table.sitngo_fee);
    setChildText("buyinLabelText", FormatUtil::formatChips(table.max_buy));
    setChildText("blindIncText", table.sitngo_blind_time + " minutes");
    setChildText("feeText", FormatUtil::formatChips(table.sitngo_fee));
}

void CashierDialog::showCashLimits(const JoinedTableVO& table) {
    _buyinSlider.setMinValue(_minBuyValue);
    _buyinSlider.setMaxValue(_maxBuyValue);
    // The offer starts at the table's maximum, even when the player's credit is lower; the credit
    // is checked on OK.
    _buyinSlider.setCurrentValue(_maxBuyValue);
    setChildText("minBuyText", FormatUtil::formatChips(table.min_buy));
    setChildText("maxBuyText", FormatUtil::formatChips(table.max_buy));

    if (const auto buyinText = child<TextField>("buyinText")) {
        buyinText->setRestrict("0-9");
        // The field takes digits only, so it gets the plain amount and not the formatted one.
        buyinText->setText(table.max_buy);
        if (Stage* stage = buyinText->stage())
            stage->setFocus(buyinText);
    }
}

void CashierDialog::refuse(std::string_view reason) {
    setChildText("reasText", reason);
    isPreventHide = true;
}

void CashierDialog::okSignalHandler() {
    double amount = _isSitngoMode ? _sitngoFee : _buyinSlider.currentValue();
    // The cap comes first, so the checks below and the request all use the capped amount.
    if (amount >= _maxBuyValue) {
        amount = _maxBuyValue;
        setChildText("buyinText", FormatUtil::formatDigits(amount));
        _buyinSlider.setCurrentValue(amount);
    }

    // Only a cash table has a minimum to check. With limits of 1000 and 20000 and a credit of
    // 8000, 500 is under the minimum, 9000 exceeds the credit, and exactly 8000 is sent.
    if (!_isSitngoMode && amount < _minBuyValue)
        refuse("Value under minimum");
    else if (amount > _userCredit)
        refuse("Your credits are too low!");
    else
        protocolModel->buyAndSitAtTable(_placeToSitIndex, FormatUtil::formatDigits(amount));
}

} // namespace brelvan
