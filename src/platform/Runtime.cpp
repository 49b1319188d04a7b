/*
 * Ties the scheduler, stage, input, frames and tweens together and registers the finished object
 * in one pointer, through which the free functions at the end reach it. They throw while no
 * runtime exists.
 */
#include "platform/Runtime.h"

#include "platform/clips/ClipLibrary.h"
#include "platform/display/FrameClock.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/display/Tweens.h"

#include <stdexcept>

namespace brelvan {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(const Device& device, const ClipLibrary& library, int screenWidth, int screenHeight)
    : _device(device), _library(library), _scheduler(device.clock),
      _frameClock(std::make_unique<FrameClock>(device.clock)), _tweens(std::make_unique<Tweens>()),
      _stage(std::make_shared<Stage>(screenWidth, screenHeight, [this] { wakeSignal().dispatch(); })),
      _input(std::make_unique<InputRouter>(*_stage, device.clock)) {
    // Throwing here leaves the first runtime registered, since the destructor of a half-built
    // object does not run.
    if (currentRuntime)
        throw std::logic_error("There is already a runtime");
    currentRuntime = this;
}

Runtime::~Runtime() {
    // The pointer is cleared last, so code that reacts to leaving the stage can still reach the
    // runtime. Tasks it posts meanwhile are dropped with the others.
    _stage->removeChildren();
    _scheduler.dropPosted();
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime)
        throw std::logic_error("There is no runtime");
    return *currentRuntime;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

void Runtime::post(std::function<void()> task) {
    _scheduler.post(std::move(task));
}

void Runtime::releaseLater(std::shared_ptr<const void> object) {
    // The task does nothing but own the object, which goes when the task is destroyed. Without a
    // runtime, this reference is given up on return.
    if (object && currentRuntime)
        currentRuntime->post([kept = std::move(object)] {});
}

void Runtime::update() {
    _scheduler.runDue();
}

const Device& device() {
    return Runtime::current().device();
}

Tweens& tweens() {
    return Runtime::current().tweens();
}

std::shared_ptr<MovieClip> createClip(std::string_view name) {
    return Runtime::current().library().create(name);
}

} // namespace brelvan
