/*
 * Turns elapsed time into progress along polynomials that start at 0 and end at 1.
 */
#include "platform/display/Easing.h"

namespace brelvan {

double eased(Easing easing, double time) {
    constexpr double OVERSHOOT = 1.7;
    const double left = 1 - time;
    switch (easing) {
    case Easing::Linear: break;
    case Easing::In: return time * time;
    case Easing::Out: return 1 - left * left;
    case Easing::InOut: return time * time * (3 - 2 * time);
    // Halfway, 1 - 0.25 * (0.5 - 0.85) = 1.0875, past the goal.
    case Easing::Back: return 1 - left * left * (left - OVERSHOOT * time);
    }
    return time;
}

} // namespace brelvan
