/*
 * Gives popups a constant each, so that code which opens or closes one need not spell out its
 * name. PopupHelper hands these values to the popup manager, which looks a popup up by them. A
 * value without a registered popup raises no error: the show helper gets null and the operation
 * does nothing, so a name changed here has to be changed in the clips as well.
 */
#pragma once

namespace brelvan {

/// The ids of the popups, which are the names of their clips in `assets/clips/popups.xml`.
struct PopupId {
    static constexpr char ACHIEVEMENTS[] = "achievementsPopup";
    static constexpr char BUDDIE_REQUEST[] = "buddieRequestPopup";
    static constexpr char BUY_CHIPS[] = "buyChipsPopup";
    static constexpr char CASHIER[] = "cashierDialog";
    static constexpr char CLOSE[] = "closeDialog";
    static constexpr char DAILY_BONUS[] = "dailyBonusPopup";
    static constexpr char GIFT[] = "giftDialog";
    static constexpr char GIFT_SHOP[] = "giftShopPopup";
    static constexpr char HOUR_LOTTERY[] = "hourLotteryPopup";
    static constexpr char HOW_TO_PLAY[] = "howToPlayPopup";
    static constexpr char LEADERBOARD[] = "leaderboardPopup";
    static constexpr char LEAVING_GAME[] = "leavingGameDialog";
    static constexpr char MESSAGE[] = "messagePopup";
    static constexpr char PAYMENT_SUCCESSFUL[] = "paymentSuccessfulPopup";
    static constexpr char PLEASE_WAIT[] = "pleaseWaitPopup";
    static constexpr char PRIVATE_PASSWORD[] = "privatePasswordPopup";
    static constexpr char PRIVATE_ROOM[] = "privateRoomPopup";
    static constexpr char PROFILE[] = "profileDialog";
    static constexpr char RECONNECTION[] = "reconnectionDialog";
    static constexpr char SETTINGS[] = "settingsPopup";
    static constexpr char SITNGO_PLACE[] = "sitngoPlaceDialog";
};

} // namespace brelvan
