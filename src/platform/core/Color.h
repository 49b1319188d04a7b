#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brelvan {

/// A colour with its opacity; the default is fully transparent.
struct Color {
    std::uint32_t argb = 0;

    static constexpr Color fromRgb(std::uint32_t rgb) { return {0xFF000000 | rgb}; }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr bool isVisible() const { return argb >> 24 != 0; }

    bool operator==(const Color&) const = default;
};

} // namespace brelvan
