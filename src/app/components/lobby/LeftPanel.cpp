/*
 * Ties six buttons to child views when the panel is bound, then routes the clicks of two of them
 * straight to shared helper functions, so the panel holds no state besides the buttons.
 */
#include "app/components/lobby/LeftPanel.h"

#include "app/helpers/JSCallHelper.h"
#include "app/helpers/PopupHelper.h"

namespace brelvan {

void LeftPanel::assignView() {
    SimpleComponent::assignView();
    bind(_achievementsButton, "achievementsButton");
    bind(_popularityButton, "popularityButton");
    bind(_myItemsButton, "myItemsButton");
    bind(_giftShopButton, "giftShopButton");
    bind(_inviteFriendsButton, "inviteFriendsButton");
    bind(_buyChipsButton, "buyChipsButton");

    subscriptions.add(_inviteFriendsButton.clickSignal(), &JSCallHelper::inviteFriends);
    subscriptions.add(_buyChipsButton.clickSignal(), &PopupHelper::buyChipsPopupShow);
}

} // namespace brelvan
