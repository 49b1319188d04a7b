#include "framework/lite/utils/MathUtil.h"

#include "platform/core/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/RandomSource.h"

#include <cmath>

namespace brelvan::MathUtil {

int getRandom(double min, double max) {
    if (min == max)
        return toInt(max);
    return toInt(std::floor(device().random.next() * (max - min + 1)) + min);
}

double round(double value, int accuracy) {
    constexpr int MAX_ACCURACY = 9;
    const double factor = std::pow(10, std::abs(clamp(accuracy, -MAX_ACCURACY, MAX_ACCURACY)));
    const double scaled = value * factor;
    // Adding a half before flooring would itself round, and so misplace the largest whole numbers.
    const double below = std::floor(scaled);
    return (scaled - below >= 0.5 ? below + 1 : below) / factor;
}

} // namespace brelvan::MathUtil
