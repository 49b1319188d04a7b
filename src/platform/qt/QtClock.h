/*
 * Takes time from two sources: a timer started at construction measures the time elapsed, while
 * the system clock, which can be set forward or back, gives the epoch time and the local date.
 */
#pragma once

#include "platform/device/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace brelvan {

/// Real time.
class QtClock : public Clock {
public:
    QtClock() { _sinceStart.start(); }

    Milliseconds now() const override { return _sinceStart.elapsed(); }
    Milliseconds sinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }

    Date today() const override {
        const QDate date = QDate::currentDate();
        return {date.year(), date.month(), date.day()};
    }

private:
    QElapsedTimer _sinceStart;
};

} // namespace brelvan
