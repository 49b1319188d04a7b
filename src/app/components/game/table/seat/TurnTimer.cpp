/*
 * Plays one of two clips as a seat's clock and takes the moment of the warning from its progress.
 * start runs hide first, which stops the previous clip and drops its subscription; each advance of
 * the new clip then checks how far it has come. A flag, armed just for the user's own turn, is
 * spent by the first late frame, so the warning sounds once.
 */
#include "app/components/game/table/seat/TurnTimer.h"

#include "app/constants/TableSound.h"
#include "framework/lite/managers/AudioManager.h"

namespace brelvan {

namespace {

/// The clips stop themselves on their first frame, and on their last.
constexpr int FIRST_RUNNING_FRAME = 2;
constexpr int WARNING_PERCENT = 62;

} // namespace

void TurnTimer::start(bool isFast, bool isCurrentUserInTurn) {
    hide();
    setChildVisible(isFast ? "timerFast" : "timer", true);
    _runningClip = child<MovieClip>(isFast ? "timerFast.mc" : "timer.coloured.mc");
    if (_runningClip) {
        _runningClip->gotoAndPlay(FIRST_RUNNING_FRAME);
        subscriptions.add(_runningClip->advanceSignal(), this, &TurnTimer::clip_advanceSignalHandler);
    }

    // Must follow hide, which clears the flag.
    _soundFlag = isCurrentUserInTurn;
    if (isCurrentUserInTurn)
        systemManager()->audioManager()->playSound(TableSound::YOUR_TURN);
}

void TurnTimer::hide() {
    setChildVisible("timer", false);
    setChildVisible("timerFast", false);
    _soundFlag = false;
    subscriptions.clear();
    if (const auto clip = std::exchange(_runningClip, nullptr))
        clip->stop();
}

void TurnTimer::unassignView() {
    hide();
    SimpleComponent::unassignView();
}

void TurnTimer::clip_advanceSignalHandler() {
    if (!_runningClip)
        return;
    // Multiplying avoids integer division: with 100 frames, frame 62 is not yet late and frame 63
    // is.
    const bool isLate = _runningClip->currentFrame() * 100 > _runningClip->totalFrames() * WARNING_PERCENT;
    if (isLate && std::exchange(_soundFlag, false))
        systemManager()->audioManager()->playSound(TableSound::TIME_RUNNING_OUT);
}

} // namespace brelvan
