/*
 * Registers named callbacks through which a host page can open or close popups and have the user's
 * data refreshed. Popup work goes to PopupHelper, the refresh to the model.
 */
#include "app/helpers/JSCallbackHelper.h"

#include "app/helpers/JSCallHelper.h"
#include "app/helpers/PopupHelper.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/utils/ExternalUtil.h"

namespace brelvan {

namespace {

constexpr char BUY_CHIPS_DIALOG_SHOW[] = "buyChipsDialogShow";
constexpr char BUY_CHIPS_DIALOG_HIDE[] = "buyChipsDialogHide";
constexpr char PAYMENT_SUCCESFULL[] = "paymentSuccesfull";
constexpr char PAYMENT_UNSUCCESFULL[] = "paymentUnSuccesfull";
constexpr char HOUR_LOTTERY_SUCCESFULL[] = "hourLotterySuccesfull";
constexpr char GOTO_LOBBY[] = "gotoLobby";

// Wraps a callback that takes nothing in one with the signature ExternalUtil expects, dropping
// whatever arguments come with the call.
void offer(const char* name, std::function<void()> callback) {
    ExternalUtil::addCallback(name, [callback = std::move(callback)](const ExternalUtil::Arguments&) { callback(); });
}

} // namespace

// Set protocolModel first: two callbacks copy the pointer here, which frees them from this object
// but also hides a later change of the field.
void JSCallbackHelper::initialize() const {
    offer(BUY_CHIPS_DIALOG_SHOW, &PopupHelper::buyChipsPopupShow);
    offer(BUY_CHIPS_DIALOG_HIDE, &PopupHelper::buyChipsPopupHide);
    offer(PAYMENT_SUCCESFULL, [session = protocolModel] {
        PopupHelper::paymentSuccessfulPopupShow(true);
        session->updateUserInfo();
    });
    offer(PAYMENT_UNSUCCESFULL, [] { PopupHelper::paymentSuccessfulPopupShow(false); });
    offer(HOUR_LOTTERY_SUCCESFULL, [session = protocolModel] {
        const UserVOPtr user = session->currentUserVO();
        PopupHelper::hourLotteryPopupShow(user ? user->firstname : "", JSCallHelper::getHourLotteryValue());
        session->updateUserInfo();
    });
    offer(GOTO_LOBBY, [] {});
}

} // namespace brelvan
