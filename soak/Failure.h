#pragma once

#include <stdexcept>
#include <string>

namespace brelvan::soak {

/// Ends the run unless the condition holds.
inline void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

} // namespace brelvan::soak
