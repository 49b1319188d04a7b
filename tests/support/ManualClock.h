#pragma once

#include "platform/device/Clock.h"

namespace brelvan {

/// A clock that stands still until a test moves it.
class ManualClock : public Clock {
public:
    Milliseconds now() const override { return time; }
    Milliseconds sinceEpoch() const override { return startSinceEpoch + time; }
    Date today() const override { return date; }

    Milliseconds time = 0;
    Milliseconds startSinceEpoch = 1'700'000'000'000;
    Date date{2023, 11, 14};
};

} // namespace brelvan
