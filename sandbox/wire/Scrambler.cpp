/*
 * Scrambles a text with a key and reverses the same steps for what a client sends. Both ways
 * choose the key by whether the plain length is even or odd, and XOR each value with the key's
 * weight at its position. scramble works on bytes, while unscramble decodes the wire from UTF-8,
 * rebuilds 16-bit units and turns those into UTF-8 again.
 */
#include "sandbox/wire/Scrambler.h"

namespace brelvan::sandbox {

namespace {

// A value travels as two digits of base 32, low one first, each written from the blank upward.
constexpr char32_t BASE = 32;
constexpr char32_t DIGIT_ZERO = ' ';

constexpr char32_t UNIT_LIMIT = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATE_COUNT = 0x400;
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The key repeats when the text outlasts it, and must not be empty, as the remainder would divide
// by zero. A weight is at most 510.
char32_t weight(const std::string& key, std::size_t position) {
    return 2 * static_cast<unsigned char>(key[position % key.size()]);
}

/// Takes sequences of up to three bytes: no digit needs more.
std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
    std::u32string codes;
    int awaited = 0;
    for (const unsigned char byte : bytes) {
        const bool isContinuation = (byte & 0xC0) == 0x80;
        // A continuation byte is accepted exactly when one is awaited, so back() below has a code
        // to extend.
        if (isContinuation != (awaited > 0) || byte >= 0xF0)
            return std::nullopt;
        if (isContinuation) {
            codes.back() = codes.back() << 6 | (byte & 0x3F);
            --awaited;
        } else {
            awaited = byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
            codes.push_back(awaited ? byte & (0x3F >> awaited) : byte);
        }
    }
    return awaited ? std::nullopt : std::optional(codes);
}

void appendUtf8(std::string& text, char32_t code) {
    constexpr char32_t LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int continuations = code < 0x80 ? 0 : code < 0x800 ? 1 : code < UNIT_LIMIT ? 2 : 3;
    text += static_cast<char>(LEADS[continuations] | code >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::string unitsToUtf8(const std::u32string& units) {
    const auto isIn = [](char32_t unit, char32_t first) { return unit - first < SURROGATE_COUNT; };
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // After the last unit, units[i + 1] is the string's terminating zero, which is no low
        // surrogate. A pair joins into one code: in hexadecimal, D83D and DE00 give 10000 + 3D *
        // 400 + 200 = 1F600.
        if (isIn(code, HIGH_SURROGATE) && isIn(units[i + 1], LOW_SURROGATE))
            code = UNIT_LIMIT + (code - HIGH_SURROGATE) * SURROGATE_COUNT + (units[++i] - LOW_SURROGATE);
        else if (isIn(code, HIGH_SURROGATE) || isIn(code, LOW_SURROGATE))
            code = REPLACEMENT_CHARACTER;
        appendUtf8(text, code);
    }
    return text;
}

} // namespace

std::string Scrambler::scramble(std::string_view text) const {
    const std::string& key = text.size() % 2 == 0 ? evenKey : oddKey;
    std::string wire;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With the key letter k the weight is 214, so A, which is 65, becomes 151: digits 23 and
        // 4, written "7$". No value reaches 512, so both digits stay within ASCII.
        const char32_t value = static_cast<unsigned char>(text[i]) ^ weight(key, i);
        wire += static_cast<char>(DIGIT_ZERO + value % BASE);
        wire += static_cast<char>(DIGIT_ZERO + value / BASE);
    }
    return wire;
}

std::optional<std::string> Scrambler::unscramble(std::string_view wire) const {
    const std::optional<std::u32string> digits = decodeUtf8(wire);
    if (!digits || digits->size() % 2 != 0)
        return std::nullopt;

    std::u32string units(digits->size() / 2, 0);
    const std::string& key = units.size() % 2 == 0 ? evenKey : oddKey;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t low = (*digits)[2 * i] - DIGIT_ZERO;
        const char32_t high = (*digits)[2 * i + 1] - DIGIT_ZERO;
        // A code below the blank wraps round to a huge unsigned number and fails here too. The
        // high digit must be under 2048, which keeps a unit within sixteen bits.
        if (low >= BASE || high >= UNIT_LIMIT / BASE)
            return std::nullopt;
        units[i] = (high * BASE + low) ^ weight(key, i);
    }
    return unitsToUtf8(units);
}

} // namespace brelvan::sandbox
