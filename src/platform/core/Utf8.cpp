/*
 * Decodes and encodes UTF-8 one character at a time. Length, repaired and toUtf16 walk the text
 * with next, which turns broken input into the replacement and moves on by at least one byte, so
 * their loops end. In the other direction, append and fromUtf16 write through put, which checks
 * the value again, so that a lone surrogate becomes the replacement too.
 */
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace brelvan::utf8 {

namespace {

constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATES_END = 0xE000;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

/// By the length of a sequence, the first character that needs so many bytes.
constexpr std::array<char32_t, 5> FIRST_OF_LENGTH = {0, 0, 0x80, 0x800, FIRST_PAIRED};

/// The most bytes that one UTF-16 unit becomes: a pair takes four, and an unpaired surrogate its replacement's three.
constexpr std::size_t MOST_BYTES_PER_UNIT = 3;

// Surrogates are halves of a UTF-16 pair and no characters by themselves.
bool isCharacter(char32_t value) {
    return value <= LAST_CHARACTER && (value < HIGH_SURROGATES || value >= SURROGATES_END);
}

/// Writes the character's bytes, or else those of the replacement, and gives the place after them.
char* put(char* out, char32_t character) {
    if (character < FIRST_OF_LENGTH[2]) {
        *out++ = static_cast<char>(character);
        return out;
    }
    if (!isCharacter(character))
        character = REPLACEMENT;
    // The lead byte holds `size` ones, a zero and the top bits, and each later byte holds 10 and
    // six more bits: 0x20AC takes three bytes, E2 82 AC.
    const int size = character < FIRST_OF_LENGTH[3] ? 2 : character < FIRST_OF_LENGTH[4] ? 3 : 4;
    *out++ = static_cast<char>(0xFF00 >> size | character >> (6 * (size - 1)));
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6)
        *out++ = static_cast<char>(0x80 | (character >> shift & 0x3F));
    return out;
}

} // namespace

char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading ones give the length: none means ASCII, one a continuation byte out of place,
    // and five or more never begin a character.
    const int size = std::countl_one(lead);
    if (size == 0)
        return lead;
    if (size == 1 || size > 4)
        return REPLACEMENT;

    char32_t character = lead & (0x7F >> size);
    for (int i = 1; i < size; ++i) {
        // The offending byte isn't consumed, as it may begin the next character: E2 82 41 reads as
        // one replacement and then "A".
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    // Refuses overlong forms as well: C0 80 decodes to 0, below the 0x80 where two bytes begin.
    return character >= FIRST_OF_LENGTH[size] && isCharacter(character) ? character : REPLACEMENT;
}

void append(std::string& text, char32_t character) {
    if (character < FIRST_OF_LENGTH[2]) {
        text += static_cast<char>(character);
        return;
    }
    std::array<char, 4> bytes{};
    text.append(bytes.data(), put(bytes.data(), character));
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < FIRST_OF_LENGTH[2]; });
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); next(text, offset))
        ++count;
    return count;
}

std::string repaired(std::string_view text) {
    if (isAscii(text))
        return std::string(text);
    std::string sound;
    // Only a first guess: a single broken byte grows to the replacement's three.
    sound.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        append(sound, next(text, offset));
    return sound;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any text, since no character gives more units than the bytes it was read from.
    units.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = next(text, offset);
        if (character < FIRST_PAIRED) {
            units += static_cast<char16_t>(character);
        } else {
            // 0x1F600 less 0x10000 is 0xF600, whose top ten bits, 0x3D, give D83D. The low ten,
            // 0x200, give DE00, and the subtraction doesn't change them.
            units += static_cast<char16_t>(HIGH_SURROGATES + ((character - FIRST_PAIRED) >> 10));
            units += static_cast<char16_t>(LOW_SURROGATES + (character & 0x3FF));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text(units.size() * MOST_BYTES_PER_UNIT, '\0');
    char* out = text.data();
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // A half without its partner stays a single unit, which put then replaces.
        const bool isPair = character >= HIGH_SURROGATES && character < LOW_SURROGATES && i + 1 < units.size() &&
                            units[i + 1] >= LOW_SURROGATES && units[i + 1] < SURROGATES_END;
        // The increment also consumes the low half: D83D DE00 gives 0x10000 + 0xF400 + 0x200,
        // which is 0x1F600.
        if (isPair)
            character = FIRST_PAIRED + ((character - HIGH_SURROGATES) << 10) + (units[++i] - LOW_SURROGATES);
        out = put(out, character);
    }
    // Cuts off what the worst-case size left unused.
    text.resize(out - text.data());
    return text;
}

} // namespace brelvan::utf8
