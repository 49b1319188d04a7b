#pragma once

#include "framework/components/SwipeTracker.h"
#include "framework/lite/component/popup/Message.h"

namespace brelvan {

class MainModel;

/// Switches sounds and vibration, saving each change at once, and logs the player out. A tap beside it or a sideways
/// drag closes it.
class settingsPopup : public Message {
public:
    MainModel* model = nullptr;

    void show(bool isModal = true) override;

protected:
    void assignView() override;
    void unassignView() override;

private:
    /// In screen pixels.
    static constexpr double CLOSING_DRAG = 80;

    void showSwitches() const;
    void toggle(bool& setting) const;
    void sounds_clickHandler() const;
    void logoutFacebook_clickHandler();

    SwipeTracker _closingDrag{SwipeTracker::Gesture::SwipeSideways, CLOSING_DRAG};
};

} // namespace brelvan
