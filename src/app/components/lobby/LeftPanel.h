#pragma once

#include "framework/lite/component/button/Button.h"

namespace brelvan {

/// The lobby's column of side buttons. Inviting friends and buying chips act; the other four only show their looks.
class LeftPanel : public SimpleComponent {
protected:
    void assignView() override;

private:
    Button _achievementsButton;
    Button _popularityButton;
    Button _myItemsButton;
    Button _giftShopButton;
    Button _inviteFriendsButton;
    Button _buyChipsButton;
};

} // namespace brelvan
