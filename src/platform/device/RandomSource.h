#pragma once

#include <cstdint>

namespace brelvan {

/// Uniform numbers for animation and shuffled lists, the same for the same seed. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// From 0 up to, but not including, 1.
    double next();

private:
    std::uint64_t _state;
};

} // namespace brelvan
