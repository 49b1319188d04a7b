#include "framework/lite/net/security/DataCodec.h"

#include "platform/core/Utf8.h"
#include "platform/device/Configuration.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace brelvan {

namespace {

/// A value is written as two digits of this base, the low one first, with a blank for the digit 0.
constexpr int BASE = 32;
constexpr int ZERO_DIGIT = ' ';
constexpr int BYTE_RANGE = 256;

/// Hands out the weights of a key's characters, round and round.
class KeyStream {
public:
    explicit KeyStream(const std::string& key) : _key(key) {}

    int next() {
        const int weight = 2 * static_cast<unsigned char>(_key[_position]);
        if (++_position >= _key.size())
            _position = 0;
        return weight;
    }

private:
    const std::string& _key;
    std::size_t _position = 0;
};

/// Reassembles UTF-8 as loosely as the server may write it: any byte continues a sequence, a stray continuation byte
/// stands for itself, and a character may come as its two surrogates.
class TextAssembler {
public:
    /// Each byte ends at most one character, and only four of them make a character of two units.
    explicit TextAssembler(std::size_t byteCount) : _units(byteCount, u'\0') {}

    void add(int byte) {
        if (_missingBytes > 0) {
            --_missingBytes;
            _code = _code << CONTINUATION_BITS | (byte & CONTINUATION_MASK);
        } else if (byte < FIRST_LEAD_BYTE) {
            _code = static_cast<std::uint8_t>(byte);
        } else {
            startSequence(static_cast<std::uint8_t>(std::min(byte, LAST_LEAD_BYTE)));
        }
        if (_missingBytes == 0)
            appendCode();
    }

    std::string text() const { return utf8::fromUtf16(std::u16string_view(_units).substr(0, _size)); }

private:
    static constexpr int FIRST_LEAD_BYTE = 0xC0;
    static constexpr int LAST_LEAD_BYTE = 0xFE;
    static constexpr int CONTINUATION_BITS = 6;
    static constexpr int CONTINUATION_MASK = 0x3F;
    static constexpr char32_t LAST_UNIT = 0xFFFF;

    void startSequence(std::uint8_t lead) {
        _missingBytes = std::countl_one(lead) - 1;
        _code = lead & (CONTINUATION_MASK >> _missingBytes);
    }

    void appendCode() {
        if (_code <= LAST_UNIT) {
            _units[_size++] = static_cast<char16_t>(_code);
            return;
        }
        std::string character;
        utf8::append(character, _code);
        for (const char16_t unit : utf8::toUtf16(character))
            _units[_size++] = unit;
    }

    std::u16string _units;
    std::size_t _size = 0;
    char32_t _code = 0;
    int _missingBytes = 0;
};

/// Appends the two characters of a value.
void byte2code(std::string& text, int value) {
    utf8::append(text, value % BASE + ZERO_DIGIT);
    utf8::append(text, value / BASE + ZERO_DIGIT);
}

int code2byte(int low, int high) {
    return (high - ZERO_DIGIT) * BASE + (low - ZERO_DIGIT);
}

template <typename Units>
std::string unscramble(const Units& units, const std::string& evenKey, const std::string& oddKey) {
    const bool isEvenPairCount = units.size() % 4 == 0;
    KeyStream key(isEvenPairCount ? evenKey : oddKey);
    TextAssembler assembler((units.size() + 1) / 2);
    for (std::size_t i = 0; i < units.size(); i += 2) {
        const int value = i + 1 < units.size() ? code2byte(units[i], units[i + 1]) : 0;
        const int byte = value ^ key.next();
        assembler.add(byte < 0 ? byte + BYTE_RANGE : byte);
    }
    return assembler.text();
}

} // namespace

DataCodec::DataCodec() : DataCodec(device().configuration.evenKey, device().configuration.oddKey) {}

DataCodec::DataCodec(std::string evenKey, std::string oddKey)
    : _evenKey(std::move(evenKey)), _oddKey(std::move(oddKey)) {}

std::string DataCodec::encrypt(std::string_view data) const {
    const std::u16string units = utf8::toUtf16(data);
    KeyStream key(units.size() % 2 == 0 ? _evenKey : _oddKey);
    std::string scrambled;
    scrambled.reserve(2 * units.size());
    for (const char16_t unit : units)
        byte2code(scrambled, unit ^ key.next());
    return scrambled;
}

std::string DataCodec::decrypt(std::string_view data) const {
    // A sound message is ASCII, whose bytes are its 16-bit units already.
    if (utf8::isAscii(data))
        return unscramble(data, _evenKey, _oddKey);
    return unscramble(utf8::toUtf16(data), _evenKey, _oddKey);
}

} // namespace brelvan
