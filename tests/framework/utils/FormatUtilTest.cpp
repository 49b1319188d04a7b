/*
 * Checks how FormatUtil turns amounts, levels, hand values and user ids into text for display.
 * Amounts come in as text and must keep digits that a double would round; they come out grouped by
 * commas or shortened with a name from `sizeWords()`. Many inputs sit at an edge, such as a sign,
 * a huge exponent or the first and last value of a range.
 */
#include "framework/utils/FormatUtil.h"

#include "framework/utils/SizeWords.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <set>

namespace brelvan {
namespace {

TEST(FormatUtil, WritesChipsInThreeForms) {
    // The sign does not count as a digit, so "-500" gets no comma. The shortened forms cut instead
    // of rounding: 12345678 gives $12M or $12.34M. Groups are counted in characters, not bytes, as
    // "€€€€" shows.
    const struct {
        std::string amount, grouped, named, cut;
    } cases[] = {
        {"", "$0", "$0", "$0"},
        {"999", "$999", "$999", "$999"},
        {"-500", "$-500", "$-500", "$-500"},
        {"1000", "$1,000", "$1K", "$1K"},
        {"1050", "$1,050", "$1K", "$1K"},
        {"1550", "$1,550", "$1K", "$1.55K"},
        {"-2500", "$-2,500", "$-2K", "$-2.5K"},
        {"100000", "$100,000", "$100K", "$100K"},
        {"12345678", "$12,345,678", "$12M", "$12.34M"},
        {"10000000000000001", "$10,000,000,000,000,001", "$10QA", "$10QA"},
        {"1.5e+21", "$1,500,000,000,000,000,000,000", "$1SX", "$1.5SX"},
        {"-2e9", "$-2,000,000,000", "$-2B", "$-2B"},
        {"€€€€", "$€,€€€", "$€K", "$€.€€K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatUtil::formatChips(c.amount), c.grouped);
        EXPECT_EQ(FormatUtil::formatChipsWithNames(c.amount), c.named);
        EXPECT_EQ(FormatUtil::formatCutChipsWithNames(c.amount), c.cut);
    }
}

TEST(FormatUtil, LeavesFractionsAlone) {
    EXPECT_EQ(FormatUtil::formatChips("1234.56789"), "$1,234.56789");
    EXPECT_EQ(FormatUtil::formatChips(".5"), "$.5");
    EXPECT_EQ(FormatUtil::formatCurrencyComas(""), "");
    // Cents are filled up to two places, but a longer fraction is neither cut nor rounded.
    const std::pair<std::string, std::string> cents[] = {{"", ""}, {"5", "5.00"}, {"5.5", "5.50"}, {"5.555", "5.555"}};
    for (const auto& [amount, text] : cents)
        EXPECT_EQ(FormatUtil::formatCurrencyCents(amount), text);
}

TEST(FormatUtil, DoesNotWriteOutAnExponentBeyondARealsReach) {
    // 1e+308 is the highest whole power of ten that a double can hold. It is 100 times the 102nd
    // power of a thousand.
    EXPECT_EQ(FormatUtil::formatChipsWithNames("1e+308"), "$100UC");
    // The last two would wrap to a positive exponent in 32 bits.
    for (const std::string amount : {"1e+309", "1e2000000000", "1e4294967299", "1e-2200000000"})
        EXPECT_EQ(FormatUtil::formatChips(amount), "$" + FormatUtil::formatCurrencyComas(amount));
}

TEST(FormatUtil, NamesEachPowerOfAThousand) {
    const std::pair<std::size_t, std::string> cases[] = {
        {1, "Thousand"},          {5, "Quadrillion"},       {10, "Nonillion"},       {11, "Decillion"},
        {14, "Tredecillion"},     {17, "Sedecillion"},      {18, "Septendecillion"}, {20, "Novendecillion"},
        {24, "Tresvigintillion"}, {71, "Septuagintillion"}, {101, "Centillion"},     {102, "Uncentillion"},
        {201, "Ducentillion"},
    };
    for (const auto& [groups, word] : cases)
        EXPECT_EQ(FormatUtil::formatCurrencyWithNames("25" + std::string(3 * groups, '0')), "25 " + word);

    EXPECT_EQ(FormatUtil::formatCurrencyWithNames(""), "");
    // A thousand of the largest size. No word lies beyond it, so the number in front grows past
    // 999 instead.
    const std::string beyondTheList = "1000" + std::string(3 * (sizeWords().size() - 1), '0');
    EXPECT_EQ(FormatUtil::formatCurrencyWithNames(beyondTheList), "1000 " + sizeWords().back().full);

    std::set<std::string> shortForms;
    // `insert` reports false for a form already there; two sizes that share one could not be told
    // apart.
    for (const SizeWord& word : sizeWords())
        EXPECT_TRUE(shortForms.insert(word.abbreviated).second) << word.full;
}

TEST(FormatUtil, NamesLevelsAndHandsAtTheirBounds) {
    const std::pair<int, std::string> levels[] = {{-7, "Fish"},  {4, "Fish"},  {5, "Playa"},   {14, "Under Dog"},
                                                  {25, "Shark"}, {49, "Star"}, {50, "Legend"}, {1000, "Legend"}};
    for (const auto& [level, name] : levels)
        EXPECT_EQ(FormatUtil::getLevelName(level), name);

    // Each class begins where the distinct hands of the better ones are used up.
    const std::pair<int, std::string> classes[] = {
        {1, "Royal Flush"}, {9, "straight flush"}, {156, "Four of a kind"},  {156, "Full House"},
        {1277, "Flush"},    {10, "Straight"},      {858, "Three of a kind"}, {858, "Two Pairs"},
        {2860, "One Pair"}, {1277, "High Card"}};
    // Hand values run from 1, the best, to 7462, the sum of the counts. Straight flushes, for
    // example, take 2 to 10 and four of a kind 11 to 166.
    int value = 0;
    EXPECT_EQ(FormatUtil::getHandDescriptionByValue(value), "");
    for (const auto& [handCount, name] : classes) {
        EXPECT_EQ(FormatUtil::getHandDescriptionByValue(value + 1), name);
        // Moves `value` to the last hand of the class, so the check of the first one must come
        // before.
        EXPECT_EQ(FormatUtil::getHandDescriptionByValue(value += handCount), name);
    }
}

TEST(FormatUtil, AUserIdCannotChangeThePicturesPath) {
    const TestRuntime runtime({.assets = {}});
    EXPECT_EQ(FormatUtil::getFacebookUserImageURLByUserId("42"), "https://pictures.test/42/picture");
    // Unescaped, the "/" would add a step to the path and the "?" would make "/picture" part of a
    // query.
    EXPECT_EQ(FormatUtil::getFacebookUserImageURLByUserId("a/b?c"), "https://pictures.test/a%2Fb%3Fc/picture");
}

} // namespace
} // namespace brelvan
