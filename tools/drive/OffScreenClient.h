#pragma once

#include "drive/EffectLog.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtHost.h"

namespace brelvan {

/// The real client with a picture in memory for its screen. It paints its changes as a window would, and runs only
/// inside `runFor` and `runUntil`, both of which end early when it exits.
class OffScreenClient {
public:
    OffScreenClient(const Configuration& configuration, ScreenSize size);

    void runFor(Milliseconds duration);
    void runUntil(const std::function<bool()>& isDone);
    bool hasExited() const { return _effects.hasExited(); }

    Runtime& runtime() { return _host.runtime(); }
    EffectLog& effects() { return _effects; }
    /// The screen as it is now.
    const QImage& picture();

private:
    ClipLibrary _library;
    EffectLog _effects;
    QtHost _host;
    QtCanvas _canvas;
    Subscriptions _subscriptions;
};

} // namespace brelvan
