/*
 * Greets ProtocolModel's current user and writes name, balance and picture again when that user
 * changes. Without a user it shows a bare greeting, an empty balance and no picture address.
 * Independently of that, each resize signal fits the background to the stage.
 */
#include "app/components/lobby/WelcomePanel.h"

#include "app/helpers/PopupHelper.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/ResizeManager.h"
#include "framework/utils/FormatUtil.h"

namespace brelvan {

void WelcomePanel::assignView() {
    SimpleComponent::assignView();
    bind(_userImage, "userImage");
    bind(_getChipsNowButton, "getChipsNowButton");
    if (model && movieClip())
        movieClip()->gotoAndStop(1);
    // Fills the view at once, since the signals connected below may not fire until something
    // changes.
    refreshTexts();
    onResize();

    subscriptions.add(_getChipsNowButton.clickSignal(), &PopupHelper::buyChipsPopupShow);
    subscriptions.add(systemManager()->resizeManager()->resizeSignal(), this, &WelcomePanel::onResize);
    if (protocolModel)
        subscriptions.add(protocolModel->currentUserVOChangeSignal(), this, &WelcomePanel::refreshTexts);
}

void WelcomePanel::refreshTexts() {
    const UserVOPtr user = protocolModel ? protocolModel->currentUserVO() : nullptr;
    setChildText("welcomeText", "Welcome " + (user ? user->firstname : ""));
    setChildText("balanceText", user ? FormatUtil::formatChips(user->credit) : "");
    _userImage.loadUserImage(user ? user->avatar : "");
}

void WelcomePanel::onResize() const {
    const auto background = child("background");
    if (!background)
        return;
    const ResizeManager& resizeManager = *systemManager()->resizeManager();
    // Where the application can't be resized, the background keeps the width it has.
    if (resizeManager.isApplicationResizeable())
        background->setWidth(resizeManager.stageWidth());
}

} // namespace brelvan
