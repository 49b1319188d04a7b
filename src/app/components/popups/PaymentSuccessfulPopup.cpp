/*
 * Shows one of two clip frames, for success or failure. The flag can be set before the view is
 * bound, because binding applies it again.
 */
#include "app/components/popups/PaymentSuccessfulPopup.h"

namespace brelvan {

namespace {

constexpr int SUCCESS_FRAME = 1;
constexpr int FAILURE_FRAME = 2;

} // namespace

void PaymentSuccessfulPopup::setIsSuccessfull(bool isSuccessfull) {
    // exchange returns the old value, so an unchanged flag leaves the clip alone.
    if (std::exchange(_isSuccessfull, isSuccessfull) != isSuccessfull)
        refreshSuccessfull();
}

void PaymentSuccessfulPopup::assignView() {
    Message::assignView();
    refreshSuccessfull();
}

void PaymentSuccessfulPopup::refreshSuccessfull() const {
    if (const auto clip = movieClip())
        clip->gotoAndStop(_isSuccessfull ? SUCCESS_FRAME : FAILURE_FRAME);
}

} // namespace brelvan
