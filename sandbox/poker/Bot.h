#pragma once

#include "sandbox/poker/Hand.h"

namespace brelvan::sandbox {

/// A legal action for the seat in turn, by the strength of its cards and the price of going on. It looks at no card
/// that a person in that seat could not see. `boldness` is added to its estimated chance of winning.
Action chooseBotAction(const Hand& hand, double boldness, Random& random);

} // namespace brelvan::sandbox
