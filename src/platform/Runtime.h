#pragma once

#include "platform/core/Scheduler.h"
#include "platform/device/Device.h"

namespace brelvan {

class ClipLibrary;
class FrameClock;
class InputRouter;
class Stage;
class Tweens;

/// The world an application lives in: the stage, time, the drawn assets and the device. There is one at a time.
///
/// It has no loop. Its host passes input to `input`, calls `update` at `nextWake`, and then paints with a Renderer.
class Runtime {
public:
    /// The device's services and the library must outlive it. The screen is measured in pixels.
    Runtime(const Device& device, const ClipLibrary& library, int screenWidth, int screenHeight);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Takes everything off the stage first, which is an application's cue to tear itself down.
    ~Runtime();

    static Runtime& current();
    static bool exists();

    const Device& device() const { return _device; }
    const ClipLibrary& library() const { return _library; }
    Stage& stage() { return *_stage; }
    InputRouter& input() { return *_input; }
    FrameClock& frameClock() { return *_frameClock; }
    Tweens& tweens() { return *_tweens; }
    Scheduler& scheduler() { return _scheduler; }

    /// Runs the task after the current event. A task that points at an object is better a Timer member of that object.
    void post(std::function<void()> task);
    /// Keeps the object alive until the current event has ended: for what a handler drops while it may still be
    /// running. Takes a `shared_ptr` or a `unique_ptr`.
    static void releaseLater(std::shared_ptr<const void> object);

    /// Runs what is due: posted tasks, timers, frames and tweens. Never call it from inside an event.
    void update();
    /// When `update` next has work; nothing while only input can change anything.
    std::optional<Milliseconds> nextWake() const { return _scheduler.nextDue(); }
    /// Fires when `nextWake` may have moved closer, and when the stage first changes after a painting.
    Signal<>& wakeSignal() { return _scheduler.wakeSignal(); }

private:
    Device _device;
    const ClipLibrary& _library;
    Scheduler _scheduler;
    std::unique_ptr<FrameClock> _frameClock;
    std::unique_ptr<Tweens> _tweens;
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<InputRouter> _input;
};

} // namespace brelvan
