/*
 * Fills the winner's name and the formatted chip amount into texts inside lotteryPanel, the same
 * panel whose path prefixes the popup's button names.
 */
#include "app/components/popups/HourLotteryPopup.h"

#include "framework/utils/FormatUtil.h"

namespace brelvan {

void HourLotteryPopup::setUp(std::string_view userName, std::string_view chipsValue) const {
    setChildText("lotteryPanel.userNameText", userName);
    setChildText("lotteryPanel.valueText", FormatUtil::formatChips(chipsValue));
}

void HourLotteryPopup::assignView() {
    buttonsNamePrefix = "lotteryPanel.";
    Message::assignView();
}

} // namespace brelvan
