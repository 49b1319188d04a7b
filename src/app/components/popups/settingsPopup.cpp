/*
 * Draws two switches from settings that the whole client shares, and flips, redraws and saves them
 * on a click. Logging out ends the graph session and sets the current casino again through the
 * model. The drag tracker watches the popup's view only while it is bound.
 */
#include "app/components/popups/settingsPopup.h"

#include "app/Main.h"
#include "app/components/CasinoPreloaderScreen.h"
#include "app/model/MainModel.h"
#include "framework/lite/managers/AudioManager.h"
#include "framework/lite/managers/ModelManager.h"
#include "platform/device/Device.h"
#include "platform/device/GraphSession.h"

namespace brelvan {

namespace {

constexpr int ON_FRAME = 1;
constexpr int OFF_FRAME = 2;

} // namespace

void settingsPopup::show(bool isModal) {
    Message::show(isModal);
    // The settings are shared and can change while the popup is closed, so the frames are set at
    // every showing.
    showSwitches();
}

void settingsPopup::assignView() {
    Message::assignView();
    isHideOnClickModal = true;
    onChildClick("vibrations", [this] { toggle(MainConstants::vibration); });
    onChildClick("sounds", this, &settingsPopup::sounds_clickHandler);
    onChildClick("logoutFacebook", this, &settingsPopup::logoutFacebook_clickHandler);
    _closingDrag.watch(interactiveObject());
    subscriptions.add(_closingDrag.swipeSignal(), this, &settingsPopup::hide);
}

void settingsPopup::unassignView() {
    // The tracker lets go of the view before the base class unbinds it.
    _closingDrag.watch(nullptr);
    Message::unassignView();
}

void settingsPopup::showSwitches() const {
    setChildFrame("vibrations", MainConstants::vibration ? ON_FRAME : OFF_FRAME);
    setChildFrame("sounds", MainConstants::sounds ? ON_FRAME : OFF_FRAME);
}

// Takes the shared setting by reference, so the flip is already in place when the switches are
// redrawn and the settings written.
void settingsPopup::toggle(bool& setting) const {
    setting = !setting;
    showSwitches();
    Main::writeSettings();
}

void settingsPopup::sounds_clickHandler() const {
    toggle(MainConstants::sounds);
    // toggle has flipped the setting by now, so the audio manager gets the new value.
    systemManager()->audioManager()->setAudioOn(MainConstants::sounds);
}

void settingsPopup::logoutFacebook_clickHandler() {
    if (!model)
        model = systemManager()->modelManager()->getModel<MainModel>(MainModel::NAME);
    // Without a model nothing happens: the session stays and the popup remains open.
    if (!model)
        return;
    device().graphSession.logOut();
    // Lowered before the index is set, so that code run by that call already finds it false.
    CasinoPreloaderScreen::reload_casino = false;
    model->setCurrentCasinoIndex(model->currentCasinoIndex(), false);
    hide();
}

} // namespace brelvan
