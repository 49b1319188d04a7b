#include "framework/lite/component/animation/FrameCallback.h"

#include "platform/display/DisplayObject.h"

namespace brelvan {

void FrameCallback::start() {
    if (isRunning())
        return;
    // A subscription that is merely cleared would still be called in the frame under way; a freed one is not.
    _subscription = std::make_unique<Subscriptions>();
    _subscription->add(DisplayObject::enterFrameSignal(), _callback);
}

} // namespace brelvan
