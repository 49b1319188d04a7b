#pragma once

#include "framework/components/FirstUseHint.h"
#include "framework/components/SwipeTracker.h"

namespace brelvan {

class DisplayObject;
class MainModel;

/// The casino selector: an overlay of the start screen with a card for each casino, which waits beside the screen while
/// it is hidden. A sideways swipe dismisses it, as a hint tells on the first opening ever.
class selectCasino {
public:
    selectCasino(const std::shared_ptr<DisplayObject>& screenView, MainModel& model);

    /// Shows the overlay, or hides it when it is shown.
    void showDialog();

private:
    void _showDialog();
    void _hideDialog();
    void choose(int casinoIndex);

    std::shared_ptr<InteractiveObject> _overlay;
    MainModel& _model;
    FirstUseHint _hint;
    SwipeTracker _swipeTracker{SwipeTracker::Gesture::SwipeSideways};
    Subscriptions _subscriptions;
};

} // namespace brelvan
