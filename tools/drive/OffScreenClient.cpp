/*
 * Runs the client against a canvas in memory, with one EffectLog as both its audio and its system.
 * runUntil turns Qt's event loop, and runFor is the same loop with a timer as its condition.
 */
#include "drive/OffScreenClient.h"

#include "app/Main.h"
#include "platform/core/Timer.h"

#include <QCoreApplication>

namespace brelvan {

OffScreenClient::OffScreenClient(const Configuration& configuration, ScreenSize size)
    : _library(builtInAssets(), ClipLibrary::ArtReading::AtFirstPaint),
      _host(configuration, _library, size, _effects, _effects), _canvas(_host.runtime().stage(), _host.textShaper()) {
    _subscriptions.add(_host.loop().updatedSignal(), &_canvas, &QtCanvas::paintChanges);
    _subscriptions.add(_host.standIns().adService.shownSignal,
                       [this](const std::string& location) { _effects.add("interstitial " + location); });
    // Comes last, so that the first updates are painted and the first interstitials noted.
    Main::launch();
}

void OffScreenClient::runFor(Milliseconds duration) {
    // On the runtime's own clock, so that whatever falls due earlier has happened by then.
    Timer timer(duration, Timer::ONCE);
    timer.start();
    runUntil([&timer] { return !timer.isRunning(); });
}

void OffScreenClient::runUntil(const std::function<bool()>& isDone) {
    while (!hasExited() && !isDone()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Qt holds deleteLater back until control returns to a running event loop; none runs here,
        // so these deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

const QImage& OffScreenClient::picture() {
    _canvas.paintChanges();
    return _canvas.image();
}

} // namespace brelvan
