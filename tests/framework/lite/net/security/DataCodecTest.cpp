#include "framework/lite/net/security/DataCodec.h"

#include "support/ServerCodec.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

// The weights begin 194, 196, 96 for an even count, and 244, 98, 88, 114 for an odd one.
const std::string EVEN_KEY = "ab" + std::string(51, '0');
const std::string ODD_KEY = "z1," + std::string(50, '9');

struct Case {
    std::string from;
    std::string to;
};

TEST(DataCodec, ScramblesSixteenBitUnits) {
    const Case cases[] = {
        {"", ""},
        {"1", "%&"},             // 49 ^ 244 = 197 = 5 + 6 * 32
        {"7|", "5'8%"},          // 245, 184
        {"7||", "#&> $!"},       // 195, 30, 36
        {"é", "= "},             // one unit, though two bytes: 233 ^ 244 = 29
        {"€", "8\u0122"},        // 8364 ^ 244 = 24 + 258 * 32
        {"😀", "?\u06E7$\u0716"}, // two units: 31 + 1735 * 32, 4 + 1782 * 32
    };
    for (const auto& [plain, scrambled] : cases)
        EXPECT_EQ(DataCodec(EVEN_KEY, ODD_KEY).encrypt(plain), scrambled) << plain;
}

TEST(DataCodec, UnscramblesUtf8Bytes) {
    const Case cases[] = {
        {"", ""},          {"%&", "1"},   {"5'8%", "7|"},
        {"#&> $!", "7||"}, {"! -#", "é"}, // 195 ^ 194 = 1, 169 ^ 196 = 109
        {"6  '4'", "€"},                  // 22, 224, 244
        {"%&x", "1b"},                    // the lone character counts 0, which leaves the weight 98
        {"\x1F ", "\v"},                  // -1 ^ 244 = -245, lifted by 256
        {"8\u0122", ""},                  // a value above 255 opens a sequence that never ends
    };
    for (const auto& [scrambled, plain] : cases)
        EXPECT_EQ(DataCodec(EVEN_KEY, ODD_KEY).decrypt(scrambled), plain) << scrambled;
}

TEST(DataCodec, TheKeyStartsOverAfterItsLastCharacter) {
    const DataCodec codec(EVEN_KEY, ODD_KEY);
    const std::string plain(55, '1');
    const std::string scrambled = codec.encrypt(plain);
    EXPECT_EQ(scrambled.substr(2 * 52), "#\"%&3\""); // 49 with 114, 244 and 98
    EXPECT_EQ(codec.decrypt(scrambled), plain);
}

TEST(DataCodec, MakesValidTextOfLooseUtf8) {
    const Case cases[] = {
        {"😀", "😀"},
        {"\xED\xA0\xBD\xED\xB8\x80", "😀"}, // as two surrogates
        {"\xED\xA0\xBD!", "\uFFFD!"},
        {"a\xE2\x82", "a"},
        {"\xA9", "©"},
        {"\xC3)", "é"},
        {"\xF8\x88\x80\x80\x80!", "\uFFFD!"},
        {"\xFC\x80\x80\x80\x81\x81", "A"},
        {"\xFF\xB0\x80\x80\x80\x81\x82", "B"}, // the bits beyond 32 are lost
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DataCodec(EVEN_KEY, ODD_KEY).decrypt(ServerCodec{EVEN_KEY, ODD_KEY}.scramble(bytes)), text) << text;
}

} // namespace
} // namespace brelvan
