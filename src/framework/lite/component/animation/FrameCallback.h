#pragma once

#include "platform/core/Subscriptions.h"

namespace brelvan {

/// Calls a function once a frame, after the playheads have moved, and never once it has been stopped. While stopped it
/// lets the program sleep.
class FrameCallback {
public:
    explicit FrameCallback(std::function<void()> callback) : _callback(std::move(callback)) {}

    bool isRunning() const { return _subscription != nullptr; }
    void start();
    void stop() { _subscription.reset(); }

private:
    std::function<void()> _callback;
    std::unique_ptr<Subscriptions> _subscription;
};

} // namespace brelvan
