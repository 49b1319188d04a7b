/*
 * Turns amounts, levels, hand values and picture addresses into the texts and links that are
 * shown. Chip amounts take a fixed path: an exponent is written out first, then the digits are
 * grouped with commas or shortened with a size word, and the currency sign is put in front last.
 * The grouping functions work on text, not on numbers, and use up their input from the front
 * through take(). The class methods keep no state between calls.
 */
#include "framework/utils/FormatUtil.h"

#include "framework/lite/utils/URLUtil.h"
#include "framework/utils/SizeWords.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/device/Configuration.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brelvan {

namespace {

constexpr std::size_t GROUP_LENGTH = 3;
constexpr int CUT_ACCURACY = 2;

/// The powers of ten that a 64-bit real reaches.
constexpr int MAX_EXPONENT = std::numeric_limits<double>::max_exponent10;
// The smallest positive double is about 4.9e-324. numeric_limits::min_exponent10 covers only
// normal numbers and would stop at -307.
constexpr int MIN_EXPONENT = -324;

// Levels 0 to 4 share the first name, 5 to 9 the second, and so on; from 50 upwards the last one
// applies.
constexpr int LEVELS_PER_NAME = 5;
constexpr std::string_view LEVEL_NAMES[] = {"Fish",    "Playa",    "Under Dog", "Big Dog", "Cowboy", "Shark",
                                            "Rounder", "Marksman", "Pro",       "Star",    "Legend"};

// A lower value means a better hand; bestValue is the lowest one that still belongs to the class.
struct HandClass {
    int bestValue;
    std::string_view name;
};
// Must stay sorted by falling bestValue, as the search takes the first entry that the value
// reaches. For 2000, the limits 6186, 3326 and 2468 are too high and 1610 fits, which gives "Three
// of a kind".
constexpr HandClass HAND_CLASSES[] = {
    {6186, "High Card"}, {3326, "One Pair"},  {2468, "Two Pairs"},    {1610, "Three of a kind"}, {1600, "Straight"},
    {323, "Flush"},      {167, "Full House"}, {11, "Four of a kind"}, {2, "straight flush"},     {1, "Royal Flush"},
};

/// Takes up to `count` characters off the front of the text.
std::string_view take(std::string_view& text, std::size_t count) {
    // Counts bytes, while `count` counts characters, so a multi-byte character is never cut in
    // two.
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count)
        utf8::next(text, offset);
    const std::string_view taken = text.substr(0, offset);
    text.remove_prefix(offset);
    return taken;
}

// Splits off a leading minus so that it is not counted as a digit; otherwise "-123" would pass for
// four digits and gain a comma.
std::string_view takeSign(std::string_view& text) {
    return take(text, text.starts_with('-') ? 1 : 0);
}

/// The full groups that follow the leading one to three digits.
std::size_t groupCount(std::size_t digitCount) {
    // Three digits give 0 groups, four give 1 and seven give 2. Zero is handled apart because the
    // unsigned subtraction would wrap round to a huge count.
    return digitCount == 0 ? 0 : (digitCount - 1) / GROUP_LENGTH;
}

/// Writes out an exponent: "1.5e+3" becomes "1500".
std::string Number2String(std::string_view amount) {
    const auto pieces = split(amount, contains(amount, "e+") ? "e+" : "e");
    // Text without an exponent comes back unchanged, so callers may pass plain amounts too.
    if (pieces.size() != 2)
        return std::string(amount);
    const double exponent = toNumber(pieces[1]);
    // Limits how many zeros can be appended: "1e999" is returned as it is.
    if (exponent > MAX_EXPONENT || exponent < MIN_EXPONENT)
        return std::string(amount);

    std::string digits = pieces[0];
    std::ptrdiff_t zeros = toInt(exponent);
    if (const auto parts = split(digits, "."); parts.size() == 2) {
        digits = parts[0] + parts[1];
        // Each digit after the point uses up one power of ten. In "1.5e+3" the digits become "15"
        // and 3 - 1 = 2 zeros remain, giving "1500".
        zeros -= std::ssize(parts[1]);
    }
    return digits.append(std::max<std::ptrdiff_t>(zeros, 0), '0');
}

// An empty amount is shown as zero. The sign goes before a minus, as the amount arrives with its
// minus already in place.
std::string withCurrencySign(const std::string& amount) {
    return FormatUtil::CURRENCY_SIGN + (amount.empty() ? "0" : amount);
}

} // namespace

double FormatUtil::toChips(std::string_view chipsValue) {
    const double chips = toNumber(chipsValue);
    // Negative, infinite and not-a-number input all become 0, and fractions are rounded down:
    // "12.7" gives 12.
    return std::isfinite(chips) && chips > 0 ? std::floor(chips) : 0;
}

std::string FormatUtil::formatDigits(double chips) {
    return Number2String(numberText(chips));
}

std::string FormatUtil::formatChips(std::string_view chipsValue) {
    // The exponent has to be written out before the grouping, which would take the characters of
    // "1e+6" for digits.
    return withCurrencySign(formatCurrencyComas(Number2String(chipsValue)));
}

std::string FormatUtil::formatChipsWithNames(std::string_view chipsValue) {
    return withCurrencySign(formatCurrencyWithNames(Number2String(chipsValue), true, ""));
}

std::string FormatUtil::formatCutChipsWithNames(std::string_view chipsValue) {
    return withCurrencySign(formatCurrencyWithNames(Number2String(chipsValue), true, "", CUT_ACCURACY));
}

std::string FormatUtil::formatCurrencyComas(std::string_view currency) {
    std::string result(takeSign(currency));
    // Only the part before the point is counted; without a point, find() returns npos and the
    // whole text counts.
    const std::size_t digitCount = utf8::length(currency.substr(0, currency.find('.')));
    const std::size_t groups = groupCount(digitCount);
    // For "-1234567.5" the minus is already off, seven digits make two groups, and 7 - 6 = 1 digit
    // leads. The loop adds ",234" and ",567", and the remaining ".5" is appended untouched:
    // "-1,234,567.5".
    result += take(currency, digitCount - groups * GROUP_LENGTH);
    for (std::size_t group = 0; group < groups; ++group)
        result.append(",").append(take(currency, GROUP_LENGTH));
    return result.append(currency);
}

std::string FormatUtil::formatCurrencyCents(std::string_view currency) {
    std::string result(currency);
    if (currency.empty())
        return result;
    if (!contains(currency, "."))
        return result + ".00";
    // With the last character gone, a point at the end shows that there was a single decimal:
    // "5.1" becomes "5.10", while "5.12" stays.
    currency.remove_suffix(1);
    return currency.ends_with('.') ? result + "0" : result;
}

std::string FormatUtil::formatCurrencyWithNames(std::string_view currency, bool isShortName, std::string_view space,
                                                int accuracy) {
    std::string result(takeSign(currency));
    const std::size_t digitCount = utf8::length(currency);
    // Capped at the last size word to keep the index below in range. A larger amount then keeps
    // more digits in front of that word.
    const std::size_t groups = std::min(groupCount(digitCount), sizeWords().size() - 1);
    if (groups == 0)
        return result.append(currency);

    result += take(currency, digitCount - groups * GROUP_LENGTH);
    // Digits are cut off, not rounded: "1239000" with an accuracy of 2 gives "1.23" before the
    // word. A negative accuracy counts as 0, since it would turn into a huge unsigned count.
    std::string_view fraction = take(currency, std::max(accuracy, 0));
    fraction = fraction.substr(0, fraction.find('0'));
    if (!fraction.empty())
        result.append(".").append(fraction);
    const SizeWord& word = sizeWords()[groups];
    return result.append(space).append(isShortName ? word.abbreviated : word.full);
}

std::string FormatUtil::getLevelName(int level) {
    // Level 12 gives 12 / 5 = 2, "Under Dog". The clamp sends negative levels to the first name
    // and high ones to the last.
    return std::string(LEVEL_NAMES[std::clamp<int>(level / LEVELS_PER_NAME, 0, std::size(LEVEL_NAMES) - 1)]);
}

std::string FormatUtil::getHandDescriptionByValue(int value) {
    for (const HandClass& handClass : HAND_CLASSES) {
        if (value >= handClass.bestValue)
            return std::string(handClass.name);
    }
    // Reached only for values below 1, because the last entry accepts everything from 1 upwards.
    return {};
}

std::string FormatUtil::getFacebookUserImageURLByUserId(std::string_view userId) {
    // The site comes from the device's configuration, so that must be set up before the call.
    return device().configuration.pictureSite + "/" + percentEncoded(userId) + "/picture";
}

std::string FormatUtil::convertUserImageURLToSmall(std::string_view userImageURL) {
    return URLUtil::appendParam(userImageURL, "type", "small");
}

// The address already leads to the normal size, so it is copied without a "type" parameter.
std::string FormatUtil::convertUserImageURLToNormal(std::string_view userImageURL) {
    return std::string(userImageURL);
}

} // namespace brelvan
