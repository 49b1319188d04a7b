#pragma once

#include "framework/components/panels/ShowCounter.h"
#include "framework/lite/component/button/Button.h"
#include "platform/core/Timer.h"

namespace brelvan {

/// Brings a clip in by itself some time after binding, and takes it out again later or on its close button, by playing
/// its states "appear" and "disappear". What is inside the clip is another component's business.
class AppearablePanel : public UIComponent {
public:
    /// Null lets the panel come in whatever else is open.
    ShowCounter* enableShowVO = nullptr;
    bool isHideOnDisappear = true;
    /// How often it comes in per binding; 0 for no limit.
    int appearNum = 1;
    /// At 0 it never comes in.
    Milliseconds timeBeforeAppear = 5000;
    /// At 0 it stays until it is closed.
    Milliseconds timeBeforeDisappear = 10000;
    /// The second path is tried when the first finds nothing.
    std::string closeButtonName = "closeButton";
    std::string closeButtonName2 = "mc.closeButton";

    /// Begins the wait before coming in, as binding does. Does nothing while the panel is in.
    void start();

protected:
    void assignView() override;
    void unassignView() override;

private:
    void playAppear();
    void playDisappear();
    bool checkEnableShow(bool isShow);
    void wait(Milliseconds delay);

    void timer_tickSignalHandler();
    void animation_completeSignalHandler();

    StateAnimation _animation;
    Button _closeButton;
    Timer _timer;
    int _appearCount = 0;
    bool _isAppeared = false;
};

} // namespace brelvan
