#pragma once

#include "framework/lite/component/animation/FrameCallback.h"
#include "framework/lite/component/display/ProgressBar.h"
#include "platform/device/Clock.h"

namespace brelvan {

/// A progress bar that advances on every frame, and shows no more progress than the share of a least time that has
/// passed. Time adds up over several stretches from `start` to `stop`.
class TimedProgressBar : public ProgressBar {
public:
    /// Added on every frame.
    double deltaValue = 0;
    double deltaRatio = 0;
    /// Milliseconds; 0 or less for no least time.
    double minProgressTime = 0;
    /// Whether the time holds the view back too, and not only the completion.
    bool isDisplayProgressTime = true;

    /// 1 while stopped, and without a least time.
    double timeRatio() const;
    double displayRatio() const override;
    bool isComplete() const;
    /// Fires once the bar has stopped, so a listener may start it again.
    Signal<>& completeSignal() { return _completeSignal; }

    void start();
    void stop();
    /// Forgets the progress and the time, but does not stop the advance.
    void reset() override;

protected:
    void assignView() override;
    void unassignView() override;

    virtual void updateProgress();

private:
    Milliseconds _accumulatedTime = 0;
    std::optional<Milliseconds> _startTime;
    FrameCallback _frames{[this] { updateProgress(); }};
    Signal<> _completeSignal;
};

} // namespace brelvan
