/*
 * Binds what screens share: the models are looked up by name, the background is found and laid
 * out, and resizes are followed from then on. Subclasses call the leave methods while binding;
 * these subscribe to a model's signal and go to another screen when it fires.
 */
#include "app/components/BaseScreen.h"

#include "app/constants/MainConstants.h"
#include "app/helpers/PopupHelper.h"
#include "app/model/MainModel.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/ModelManager.h"
#include "framework/lite/managers/ResizeManager.h"
#include "framework/lite/managers/ScreenManager.h"

namespace brelvan {

void BaseScreen::assignView() {
    SimpleComponent::assignView();
    model = systemManager()->modelManager()->getModel<MainModel>(MainModel::NAME);
    protocolModel = systemManager()->modelManager()->getModel<ProtocolModel>(ProtocolModel::NAME);
    resizeManager = systemManager()->resizeManager();
    background = child(backgroundName);
    // Called by hand because the signal reports only later changes; the manager and the background
    // must be set by now.
    onResize();
    subscriptions.add(resizeManager->resizeSignal(), this, &BaseScreen::onResize);
}

void BaseScreen::unassignView() {
    resizeManager = nullptr;
    background.reset();
    SimpleComponent::unassignView();
}

void BaseScreen::onResize() {
    // The background is tested first: it may be missing, and while it is set the manager is set
    // too.
    if (!background || !resizeManager->isApplicationResizeable())
        return;
    background->setPosition({resizeManager->centerXFromApplication(), resizeManager->centerYFromApplication()});
    background->setWidth(resizeManager->stageWidthFromApplication());
    background->setHeight(resizeManager->stageHeightFromApplication());
}

// Static, so a handler can call it without holding the screen that the switch unbinds.
void BaseScreen::switchTo(std::string_view screenId) {
    PopupHelper::hideAll();
    SystemManager::getInstance()->screenManager()->show(screenId);
}

void BaseScreen::leaveOnCasinoChange() {
    subscriptions.add(model->casinoChangeDisplaySignal(), [] { switchTo(MainConstants::SCREEN_CASINO_PRELOADER); });
}

void BaseScreen::leaveOnJoin() {
    // The signal can also carry no table, which is no join and leaves the screen as it is.
    subscriptions.add(protocolModel->gameProtocol().joinedToTableSignal(), [](const JoinedTableVOPtr& table) {
        if (table)
            switchTo(MainConstants::SCREEN_GAME);
    });
}

} // namespace brelvan
