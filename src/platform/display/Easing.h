#pragma once

namespace brelvan {

/// How a movement spreads over its time. `Out` slows toward the end; `Back` overshoots a little and settles.
enum class Easing { Linear, In, Out, InOut, Back };

/// How much of the way is done after `time`, from 0 to 1, of the time.
double eased(Easing easing, double time);

} // namespace brelvan
