/*
 * Scrambles by XOR with a repeating key and writes each value as two characters, low five bits
 * first; unscrambling reverses this for 16-bit units.
 */
#include "support/ServerCodec.h"

#include "platform/core/Utf8.h"

namespace brelvan {

namespace {

// The message's length picks the key, so both directions must count values, not scrambled
// characters.
int weight(const ServerCodec& codec, std::size_t valueCount, std::size_t position) {
    const std::string& key = valueCount % 2 == 0 ? codec.evenKey : codec.oddKey;
    return 2 * key[position % key.size()];
}

} // namespace

std::string ServerCodec::scramble(std::string_view bytes) const {
    std::string scrambled;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Byte 65 under the key character 'a' gives 65 ^ 194 = 131, written as 3 and 4 above the
        // blank: "#$".
        const int value = static_cast<unsigned char>(bytes[i]) ^ weight(*this, bytes.size(), i);
        scrambled += static_cast<char>(' ' + value % 32);
        scrambled += static_cast<char>(' ' + value / 32);
    }
    return scrambled;
}

std::string ServerCodec::unscramble(std::string_view scrambled) const {
    // A unit's upper part can reach 2047, beyond ASCII, so the pairs are characters and not bytes.
    const std::u16string pairs = utf8::toUtf16(scrambled);
    std::u16string units(pairs.size() / 2, 0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const int value = (pairs[2 * i] - ' ') + 32 * (pairs[2 * i + 1] - ' ');
        units[i] = static_cast<char16_t>(value ^ weight(*this, units.size(), i));
    }
    return utf8::fromUtf16(units);
}

} // namespace brelvan
