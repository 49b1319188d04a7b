/*
 * Adds the deltas to the value and the ratio on each frame and redraws, until the ratio and the
 * share of the least time have both reached 1; then it stops and signals completion. The time is
 * what earlier stretches left in `_accumulatedTime` plus the stretch since `_startTime`.
 */
#include "framework/lite/component/display/TimedProgressBar.h"

#include "platform/device/Device.h"

#include <algorithm>

namespace brelvan {

double TimedProgressBar::timeRatio() const {
    if (!(minProgressTime > 0) || !_startTime)
        return 1;
    // A least time of 2000 with 500 accumulated and 500 since the start gives 0.5.
    return static_cast<double>(_accumulatedTime + device().clock.now() - *_startTime) / minProgressTime;
}

double TimedProgressBar::displayRatio() const {
    return isDisplayProgressTime ? std::min(currentRatio(), timeRatio()) : currentRatio();
}

bool TimedProgressBar::isComplete() const {
    return currentRatio() >= 1 && timeRatio() >= 1;
}

void TimedProgressBar::start() {
    _startTime = device().clock.now();
    if (viewObject())
        _frames.start();
}

void TimedProgressBar::stop() {
    if (_startTime)
        _accumulatedTime += device().clock.now() - *_startTime;
    _startTime.reset();
    _frames.stop();
}

void TimedProgressBar::reset() {
    ProgressBar::reset();
    _accumulatedTime = 0;
    _startTime.reset();
}

void TimedProgressBar::assignView() {
    ProgressBar::assignView();
    reset();
}

void TimedProgressBar::unassignView() {
    stop();
    ProgressBar::unassignView();
}

void TimedProgressBar::updateProgress() {
    setCurrentValue(currentValue() + deltaValue);
    setCurrentRatio(currentRatio() + deltaRatio);
    // Needed even when both deltas are 0, because the shown ratio may also grow with the time.
    refreshView();
    if (isComplete()) {
        stop();
        _completeSignal.dispatch();
    }
}

} // namespace brelvan
