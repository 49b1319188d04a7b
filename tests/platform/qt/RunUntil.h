#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace brelvan {

/// Runs Qt's events until the condition holds; false when it still does not after half a minute.
template <typename Condition>
[[nodiscard]] bool runUntil(Condition condition) {
    const QDeadlineTimer deadline(30'000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace brelvan
