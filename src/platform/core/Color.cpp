/*
 * Turns hexadecimal colour text into a packed ARGB value, with the digit count choosing the
 * layout.
 */
#include "platform/core/Color.h"

#include <bit>
#include <charconv>

namespace brelvan {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value, 16).ptr != end)
        return std::nullopt;

    switch (text.size()) {
    // Doubles each digit: 0x1AF spreads to 0x010A0F, and times 0x11 that is 0x11AAFF.
    case 3: return fromRgb(((value & 0xF00) << 8 | (value & 0x0F0) << 4 | (value & 0x00F)) * 0x11);
    case 6: return fromRgb(value);
    // Moves the alpha byte from the lowest place to the highest.
    case 8: return Color{std::rotr(value, 8)};
    default: return std::nullopt;
    }
}

} // namespace brelvan
