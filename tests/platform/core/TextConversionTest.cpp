/*
 * Checks the conversions between text and numbers, the splitting and encoding of strings, and the
 * handling of UTF-8. Numbers follow the rules known from JavaScript: blank text is 0, unreadable
 * text is NaN, and integers wrap at 32 bits.
 */
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(Numbers, TextIsReadAndWrittenBack) {
    const Pairs cases = {{"", "0"},
                         {" \t", "0"},
                         {" -12.50 ", "-12.5"},
                         {"+.5", "0.5"},
                         {"0x1F", "31"},
                         {"1e16", "10000000000000000"},
                         {"123456789012345678901", "123456789012345680000"},
                         {"1.5e21", "1.5e+21"},
                         {"0.000001", "0.000001"},
                         {"0.0000001", "1e-7"},
                         {"1e999", "Infinity"},
                         {"-Infinity", "-Infinity"},
                         {"1e-999", "0"},
                         {"12abc", "NaN"},
                         {"--1", "NaN"},
                         {"inf", "NaN"},
                         {"1,000", "NaN"},
                         {".", "NaN"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(numberText(toNumber(text)), expected) << text;
}

TEST(Numbers, IntegersAreCutAndWrapped) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"-7.9", -7}, {"2147483648", -2147483648}, {"4294967297", 1}, {"-4294967298", -2}, {"1e300", 0}, {"x", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(toInt(text), expected) << text;
}

TEST(Strings, SplitKeepsEmptyPiecesAndWordsDoesNot) {
    // Separators are matched from the left without overlap, so four bars are two separators with
    // an empty piece between them.
    EXPECT_THAT(split("a||||b||", "||"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(words("  a \n b "), ElementsAre("a", "b"));
    // The inserted text is not searched again, or the doubling would never end.
    EXPECT_EQ(replaceAll("a&b&", "&", "&&"), "a&&b&&");
}

TEST(Strings, EncodingsMatchTheirStandards) {
    EXPECT_EQ(percentEncoded("a b&c=é~-_."), "a%20b%26c%3D%C3%A9~-_.");
    for (const auto& [bytes, encoded] : Pairs{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}})
        EXPECT_EQ(base64Encoded(bytes), encoded);
}

TEST(Utf8, SoundTextSurvivesAndBrokenTextIsReplaced) {
    EXPECT_EQ(utf8::toUtf16("aé♠🂡"), u"aé♠🂡");
    EXPECT_EQ(utf8::fromUtf16(u"aé♠🂡"), "aé♠🂡");
    // Counts code points: the card is one, though it takes two units in UTF-16 and four bytes in
    // UTF-8.
    EXPECT_EQ(utf8::length("aé♠🂡"), 4U);
    // Half of a surrogate pair is replaced alone, and the letter after it is kept.
    EXPECT_EQ(utf8::fromUtf16(std::u16string{0xD83C, u'a'}), "\uFFFDa");
    // A stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF, a sequence
    // cut short and an invalid byte. Each gives one replacement character, however many bytes it
    // has.
    for (const char* broken : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x99", "\xFF"})
        EXPECT_EQ(utf8::repaired(broken), "\uFFFD");
}

} // namespace
} // namespace brelvan
