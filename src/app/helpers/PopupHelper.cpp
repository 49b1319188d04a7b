/*
 * Turns one call into a shown and filled popup. The operations that open one go through the local
 * show helper, which asks the popup manager for it by id and yields a typed pointer or null; data
 * is then set through that pointer only if there is one. Closing by id goes through hide in the
 * same way. Nothing is stored here, so what a popup displays is whatever the latest call wrote
 * into it.
 */
#include "app/helpers/PopupHelper.h"

#include "app/components/popups/BuddieRequestPopup.h"
#include "app/components/popups/GiftShopPopup.h"
#include "app/components/popups/HourLotteryPopup.h"
#include "app/components/popups/PaymentSuccessfulPopup.h"
#include "app/components/popups/dialogs/CashierDialog.h"
#include "app/components/popups/dialogs/GiftDialog.h"
#include "app/components/popups/dialogs/LeavingGameDialog.h"
#include "app/components/popups/dialogs/ProfileDialog.h"
#include "app/components/popups/dialogs/SitngoPlaceDialog.h"
#include "app/constants/BuddieRequestPopupState.h"
#include "app/constants/PopupId.h"
#include "app/helpers/JSCallHelper.h"
#include "framework/components/popups/LeaderboardPopup.h"
#include "framework/components/popups/MessageReloadPopup.h"
#include "framework/components/popups/buychips/BuyChipsPopup.h"
#include "framework/lite/managers/PopupManager.h"
#include "framework/net/protocol/constants/BuddieRequestType.h"
#include "framework/utils/FormatUtil.h"

namespace brelvan {

namespace {

// Looked up on each call rather than kept, so a call made while no SystemManager exists gets null
// here and ends quietly in show or hide.
PopupManager* popupManager() {
    const SystemManager* systemManager = SystemManager::getInstance();
    return systemManager ? systemManager->popupManager() : nullptr;
}

/// Null when the popup is not registered, or not as a `Popup`.
template <typename Popup = Message>
Popup* show(const char* id) {
    // The template argument is the class whose setters the caller needs; callers that only show a
    // popup leave it at Message.
    PopupManager* manager = popupManager();
    return manager ? manager->show<Popup>(id) : nullptr;
}

void hide(const char* id) {
    if (PopupManager* manager = popupManager())
        manager->hide(id);
}

// Translates the server's request type into the popup's state; a type outside these six becomes
// UNKNOWN, on which buddieRequestPopupShow closes the popup again.
int popupStateOf(int buddieRequestType) {
    switch (buddieRequestType) {
    case BuddieRequestType::SERVER_PROOF_SEND_BUDDIE_REQUEST: return BuddieRequestPopupState::REQUEST_SENT;
    case BuddieRequestType::SERVER_ASK_BUDDIE_REQUEST: return BuddieRequestPopupState::REQUEST_RECEIVE;
    case BuddieRequestType::SERVER_ACCEPT_BUDDIE_REQUEST: return BuddieRequestPopupState::ACCEPTED;
    case BuddieRequestType::SERVER_CANCEL_BUDDIE_REQUEST: return BuddieRequestPopupState::DECLINED;
    case BuddieRequestType::SERVER_IGNORE_BUDDIE_REQUEST: return BuddieRequestPopupState::IGNORED;
    case BuddieRequestType::SERVER_ALREADY_BUDDIE_REQUEST: return BuddieRequestPopupState::REMOVED;
    default: return BuddieRequestPopupState::UNKNOWN;
    }
}

} // namespace

void PopupHelper::reconnectionDialogShow() {
    if (const auto* dialog = show(PopupId::RECONNECTION))
        dialog->movieClip()->play();
}

void PopupHelper::reconnectionDialogHide() {
    hide(PopupId::RECONNECTION);
}

void PopupHelper::settingsPopupShow() {
    show(PopupId::SETTINGS);
}

void PopupHelper::privatePasswordPopupShow() {
    show(PopupId::PRIVATE_PASSWORD);
}

void PopupHelper::paymentSuccessfulPopupShow(bool isSuccessfull) {
    if (auto* popup = show<PaymentSuccessfulPopup>(PopupId::PAYMENT_SUCCESSFUL))
        popup->setIsSuccessfull(isSuccessfull);
}

void PopupHelper::privateRoomPopupShow() {
    show(PopupId::PRIVATE_ROOM);
}

void PopupHelper::buddieRequestPopupShow(int buddieRequestType, const std::string& senderName,
                                         const std::string& senderImageURL, const std::string& senderId,
                                         const std::string& receiverName, const std::string& receiverImageURL) {
    auto* popup = show<BuddieRequestPopup>(PopupId::BUDDIE_REQUEST);
    if (!popup)
        return;
    popup->setUpSender(senderName, senderImageURL);
    popup->setUpReceiver(receiverName, receiverImageURL);
    popup->userIdFrom = senderId;
    popup->setState(popupStateOf(buddieRequestType));
    // The popup is already showing by now, so a type with no matching state has to be taken down
    // again instead of staying open with the names in it.
    if (popup->state() == BuddieRequestPopupState::UNKNOWN)
        popup->hide();
}

void PopupHelper::hourLotteryPopupShow(const std::string& userName, const std::string& chipsValue, bool isXmas) {
    if (auto* popup = show<HourLotteryPopup>(PopupId::HOUR_LOTTERY)) {
        popup->setUp(userName, chipsValue);
        // Written on each call, not only when true, so a popup that is used again does not keep
        // the mode of an earlier call.
        popup->setIsXmasMode(isXmas);
    }
}

void PopupHelper::buyChipsPopupShow() {
    if (auto* popup = show<BuyChipsPopup>(PopupId::BUY_CHIPS))
        popup->creditBuyJSFunctionName = JSCallHelper::NEW_CREDIT_BUY;
}

void PopupHelper::buyChipsPopupHide() {
    hide(PopupId::BUY_CHIPS);
}

void PopupHelper::messagePopupShow(const std::string& text, bool isReloadOnHide) {
    if (auto* popup = show<MessageReloadPopup>(PopupId::MESSAGE)) {
        popup->setUpText(std::nullopt, text);
        // The three ways of dismissing the message get the same flag on each show, false included,
        // so a plain message after a reloading one does not inherit its setting.
        popup->isReloadOnHide = popup->isReloadOnClose = popup->isReloadOnOk = isReloadOnHide;
    }
}

void PopupHelper::achievementsPopupShow(const std::vector<std::string>& /*achievementList*/) {
    show(PopupId::ACHIEVEMENTS);
}

void PopupHelper::giftShopPopupShow(const std::string& recipientUserId) {
    if (auto* popup = show<GiftShopPopup>(PopupId::GIFT_SHOP))
        popup->recipientUserId = recipientUserId;
}

void PopupHelper::sitngoPlaceDialogShow(int place, const std::string& wonChips) {
    auto* dialog = show<SitngoPlaceDialog>(PopupId::SITNGO_PLACE);
    if (!dialog)
        return;
    dialog->setUp(place, wonChips);
    // First place goes before the chips: place 1 gets FIRST_PLACE whatever was won. Otherwise the
    // amount decides, so place 3 with a text that converts to 500 shows PRIZE_PLACE, and with one
    // that converts to 0 shows LOW_PLACE.
    if (place == 1)
        dialog->setState(SitngoPlaceDialog::FIRST_PLACE);
    else
        dialog->setState(FormatUtil::toChips(wonChips) > 0 ? SitngoPlaceDialog::PRIZE_PLACE
                                                           : SitngoPlaceDialog::LOW_PLACE);
}

void PopupHelper::profileDialogShow(const UserVOPtr& userVO, bool isBuddieAdded) {
    if (auto* dialog = show<ProfileDialog>(PopupId::PROFILE))
        dialog->setUp(userVO, isBuddieAdded);
}

void PopupHelper::giftDialogShow(const GiftUserVO& senderDataVO, const GiftUserVO& receiverDataVO,
                                 const std::string& giftImageURL) {
    // The dialog takes the receiver before the sender, the reverse of this method's order; both
    // are GiftUserVO, so the compiler would not notice a swap.
    if (auto* dialog = show<GiftDialog>(PopupId::GIFT))
        dialog->setUp(receiverDataVO, senderDataVO, giftImageURL);
}

void PopupHelper::cashierDialogShow(const JoinedTableVOPtr& joinedTableVO, const std::string& userCredit,
                                    int placeIndex) {
    if (auto* dialog = show<CashierDialog>(PopupId::CASHIER))
        dialog->setUp(joinedTableVO, userCredit, placeIndex);
}

void PopupHelper::leaderboardPopupShow() {
    if (auto* popup = show<LeaderboardPopup>(PopupId::LEADERBOARD)) {
        // Calls the panel's tab click handler directly, so each opening starts on the world tab,
        // whichever tab was used before.
        popup->leaderboardPanel.navigation_tabClickSignalHandler(LeaderboardContstants::WORLD_TAB);
        popup->leaderboardPanel.model.refreshAll();
    }
}

// Hands the dialog back so that the caller can go on working with it; the result is null when it
// could not be shown, which the caller must check.
Message* PopupHelper::leavingGameDialogShow(int roomId) {
    auto* dialog = show<LeavingGameDialog>(PopupId::LEAVING_GAME);
    if (dialog)
        dialog->roomId = roomId;
    return dialog;
}

void PopupHelper::hideAll() {
    // Works from a fixed list, so a new popup stays open across this call until its id is added
    // here. HOW_TO_PLAY is listed although no operation above opens it.
    for (const char* id : {PopupId::PRIVATE_PASSWORD,
                           PopupId::PAYMENT_SUCCESSFUL,
                           PopupId::PRIVATE_ROOM,
                           PopupId::BUDDIE_REQUEST,
                           PopupId::HOUR_LOTTERY,
                           PopupId::BUY_CHIPS,
                           PopupId::MESSAGE,
                           PopupId::HOW_TO_PLAY,
                           PopupId::ACHIEVEMENTS,
                           PopupId::GIFT_SHOP,
                           PopupId::DAILY_BONUS,
                           PopupId::PLEASE_WAIT,
                           PopupId::SITNGO_PLACE,
                           PopupId::PROFILE,
                           PopupId::GIFT,
                           PopupId::CASHIER,
                           PopupId::LEADERBOARD,
                           PopupId::LEAVING_GAME,
                           PopupId::RECONNECTION,
                           PopupId::CLOSE})
        hide(id);
}

} // namespace brelvan
