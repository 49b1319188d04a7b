#pragma once

#include <concepts>

namespace brelvan::MathUtil {

/// A whole number from `min` to `max`, both included, drawn from the device's random source.
int getRandom(double min, double max);

/// `min` is tested first, and is also what a value that is not a number gives.
constexpr double clamp(double value, double min, double max) {
    if (!(value >= min))
        return min;
    return value > max ? max : value;
}

template <std::integral Whole>
constexpr Whole clamp(Whole value, Whole min, Whole max) {
    if (value < min)
        return min;
    return value > max ? max : value;
}

/// To that many decimals (the sign is ignored, and nine is the most); halves go upward.
double round(double value, int accuracy = 0);

} // namespace brelvan::MathUtil
