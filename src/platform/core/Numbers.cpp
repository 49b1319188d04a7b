/*
 * Converts between text and numbers. `toNumber` tries plain digits first, then trims, takes off
 * the sign and leaves the rest to `readMagnitude`; text that is no number gives NaN. `toInt` wraps
 * into 32 bits, and `numberText` writes the shortest digits that read back as the same value, with
 * an exponent for very large or small ones.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace brelvan {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// The decimal point may lie this many digits to the right, or zeros to the left, before an exponent is written.
constexpr int MAX_PLAIN_DIGITS = 21;
constexpr int MAX_LEADING_ZEROS = 5;

/// For digits that no double can hold: whether they are too small rather than too large.
bool isTiny(std::string_view digits) {
    const std::size_t exponent = digits.find_first_of("eE");
    if (exponent != std::string_view::npos)
        return digits.substr(exponent + 1).starts_with('-');
    // Without a point, `find` gives the largest position, so the number counts as large.
    return digits.find_first_of("123456789") > digits.find('.');
}

double readMagnitude(std::string_view text) {
    if (text == "Infinity")
        return INFINITE;

    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    if (isHex)
        text.remove_prefix(2);
    const std::string_view allowed = isHex ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
    // `std::from_chars` would accept a minus sign of its own, so "--5" must be refused here. The
    // allowed characters also keep out its "inf" and "nan".
    if (text.empty() || text.front() == '-' || text.find_first_not_of(allowed) != std::string_view::npos)
        return NOT_A_NUMBER;

    double value = 0;
    const char* end = text.data() + text.size();
    const auto result =
        std::from_chars(text.data(), end, value, isHex ? std::chars_format::hex : std::chars_format::general);
    if (result.ptr != end)
        return NOT_A_NUMBER;
    // `std::from_chars` leaves the value untouched when it is out of range, so the limit is chosen
    // from the text.
    if (result.ec == std::errc::result_out_of_range)
        return !isHex && isTiny(text) ? 0 : INFINITE;
    return value;
}

} // namespace

double toNumber(std::string_view text) {
    // Nearly all that the server sends is a short run of digits.
    constexpr std::size_t EXACT_DIGITS = 15;
    std::uint64_t whole = 0;
    const char* end = text.data() + text.size();
    // Whole numbers of up to 15 digits fit a double exactly. Empty text also returns here, as 0.
    if (text.size() <= EXACT_DIGITS && std::from_chars(text.data(), end, whole).ptr == end)
        return static_cast<double>(whole);

    text = trimmed(text);
    if (text.empty())
        return 0;
    const bool isNegative = text.front() == '-';
    if (isNegative || text.front() == '+')
        text.remove_prefix(1);
    const double magnitude = readMagnitude(text);
    return isNegative ? -magnitude : magnitude;
}

std::int32_t toInt(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double RANGE = 4294967296.0;
    // Wraps modulo 2 to the power of 32: 4294967297 becomes 1, and 3000000000 becomes -1294967296.
    // The step through 64 bits is needed because casting an out-of-range double straight to 32
    // bits is undefined.
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(std::abs(value) < RANGE ? value : std::fmod(value, RANGE)));
}

std::int32_t toInt(std::string_view text) {
    return toInt(toNumber(text));
}

std::string numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (value == 0)
        return "0";
    if (value < 0)
        return "-" + numberText(-value);
    if (std::isinf(value))
        return "Infinity";

    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer.data(), end);
    const std::size_t mark = scientific.find('e');
    const std::string mantissa(scientific.substr(0, mark));
    // The exponent arrives signed and padded, such as "+03", which `toInt` can read.
    const int exponent = toInt(scientific.substr(mark + 1));

    // Counts the digits before the decimal point. 1234.5 has digits 12345 and point 4; 1200 has
    // digits 12 and point 4, so two zeros follow; 0.05 has point -1, so one zero goes between "0."
    // and the 5.
    const int point = exponent + 1;
    if (point > MAX_PLAIN_DIGITS || point < -MAX_LEADING_ZEROS)
        return mantissa + (exponent > 0 ? "e+" : "e") + std::to_string(exponent);

    std::string digits = replaceFirst(mantissa, ".", "");
    const int count = static_cast<int>(digits.size());
    if (point >= count)
        return digits.append(point - count, '0');
    if (point > 0)
        return digits.insert(point, ".");
    return "0." + std::string(-point, '0') + digits;
}

} // namespace brelvan
