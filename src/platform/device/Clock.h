#pragma once

#include <cstdint>

namespace brelvan {

using Milliseconds = std::int64_t;

struct Date {
    int year = 1970;
    /// 1 to 12.
    int month = 1;
    int day = 1;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Since the program started; never runs backward.
    virtual Milliseconds now() const = 0;
    virtual Milliseconds sinceEpoch() const = 0;
    /// In the device's time zone.
    virtual Date today() const = 0;
};

} // namespace brelvan
