#pragma once

#include <cstdint>
#include <iterator>

namespace brelvan::sandbox {

/// Seeded numbers (SplitMix64). Unlike the standard distributions, they are the same with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// Both bounds are included.
    int between(int low, int high) { return low + static_cast<int>(next() % static_cast<unsigned>(high - low + 1)); }

    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class List>
    const auto& pick(const List& list) {
        return list[next() % std::size(list)];
    }

private:
    std::uint64_t _state;
};

} // namespace brelvan::sandbox
