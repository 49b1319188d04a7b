/*
 * Connects the bar's texts and buttons to the audio manager and the two models. Binding looks
 * these up, fills the bar from their present values and then subscribes to their changes. User
 * data flows into the texts through refreshData, while clicks go out to the models and popups. The
 * sound switch works both ways, following the audio manager and setting it.
 */
#include "app/components/topbar/TopBar.h"

#include "app/helpers/PopupHelper.h"
#include "app/model/MainModel.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/AudioManager.h"
#include "framework/lite/managers/ModelManager.h"
#include "framework/utils/FormatUtil.h"

namespace brelvan {

void TopBar::assignView() {
    SimpleComponent::assignView();
    AudioManager* audioManager = systemManager()->audioManager();
    auto* model = systemManager()->modelManager()->getModel<MainModel>(MainModel::NAME);
    // It is used straight away below, so the model manager must be able to supply it before the
    // bar is bound.
    auto* protocolModel = systemManager()->modelManager()->getModel<ProtocolModel>(ProtocolModel::NAME);

    bind(_achievementsButton, "achievementsButton");
    bind(_getChipsNowButton, "getChipsNowButton");
    bind(_leaderboardButton, "leaderboardButton");
    bind(_toggleSoundButton, "toggleSoundButton");
    // The signals below report later changes only, so the present user and sound state are shown
    // here first.
    refreshData(protocolModel->currentUserVO());
    // Set before checkedChangeSignal is connected, so this first value is not sent back to the
    // audio manager.
    _toggleSoundButton.setChecked(audioManager->audioOn());

    subscriptions.add(audioManager->audioOnChangeSignal(), &_toggleSoundButton, &CheckBox::setChecked);
    subscriptions.add(protocolModel->currentUserVOChangeSignal(), this, &TopBar::refreshData);
    subscriptions.add(protocolModel->gameProtocol().unlockAchievementSignal(), this,
                      &TopBar::gameProtocol_unlockAchievementSignalHandler);
    subscriptions.add(_achievementsButton.clickSignal(), model, &MainModel::requestAchievementList);
    subscriptions.add(_getChipsNowButton.clickSignal(), &PopupHelper::buyChipsPopupShow);
    subscriptions.add(_leaderboardButton.clickSignal(), &PopupHelper::leaderboardPopupShow);
    // The lambda keeps the plain pointer, so the audio manager must outlive this subscription.
    subscriptions.add(_toggleSoundButton.checkedChangeSignal(),
                      [audioManager](const CheckBox& box) { audioManager->setAudioOn(box.checked()); });
}

void TopBar::refreshData(const UserVOPtr& userVO) const {
    // Without a user both texts are emptied, so no earlier player's figures remain.
    setChildText("currencyText", userVO ? FormatUtil::formatChips(userVO->credit) : "");
    setChildText("achievementsText",
                 userVO ? std::to_string(userVO->achievementCount()) + "/" + std::to_string(userVO->achievementTotal())
                        : "");
}

void TopBar::gameProtocol_unlockAchievementSignalHandler(const std::string& achievement, const std::string& number,
                                                         const std::string& total) const {
    // The counts come from the signal itself, so the text is up to date without waiting for new
    // user data. The next refreshData overwrites it.
    setChildText("achievementsText", "Achievements " + number + "/" + total);
    JSCallHelper::achievReach(achievement);
}

} // namespace brelvan
