#include "app/components/game/table/seat/TurnTimer.h"

#include "app/constants/TableSound.h"
#include "framework/lite/managers/AudioManager.h"

namespace brelvan {

namespace {

/// The clips stop themselves on their first frame.
constexpr int FIRST_RUNNING_FRAME = 2;
constexpr int WARNING_PERCENT = 62;

} // namespace

void TurnTimer::start(bool isFast, bool isCurrentUserInTurn) {
    hide();
    setChildVisible(isFast ? "timerFast" : "timer", true);
    _runningClip = child<MovieClip>(isFast ? "timerFast.mc" : "timer.coloured.mc");
    if (_runningClip)
        _runningClip->gotoAndPlay(FIRST_RUNNING_FRAME);
    subscriptions.add(DisplayObject::exitFrameSignal(), this, &TurnTimer::exitFrameSignalHandler);

    _soundFlag = isCurrentUserInTurn;
    if (isCurrentUserInTurn)
        systemManager()->audioManager()->playSound(TableSound::YOUR_TURN);
}

void TurnTimer::hide() {
    setChildVisible("timer", false);
    setChildVisible("timerFast", false);
    _soundFlag = false;
}

void TurnTimer::unassignView() {
    if (const auto clip = std::exchange(_runningClip, nullptr))
        clip->stop();
    SimpleComponent::unassignView();
}

void TurnTimer::exitFrameSignalHandler() {
    if (!_runningClip) {
        subscriptions.clear();
        return;
    }
    const int frame = _runningClip->currentFrame();
    const int frameCount = _runningClip->totalFrames();
    if (frame * 100 > frameCount * WARNING_PERCENT && std::exchange(_soundFlag, false))
        systemManager()->audioManager()->playSound(TableSound::TIME_RUNNING_OUT);
    if (frame == frameCount) {
        _runningClip->stop();
        subscriptions.clear();
    }
}

} // namespace brelvan
