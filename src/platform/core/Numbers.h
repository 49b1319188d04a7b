#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brelvan {

/// Reads decimal text (sign, fraction, exponent), "0x" hexadecimal or "Infinity", with blanks around it allowed.
/// The empty text reads 0, and anything else NaN.
double toNumber(std::string_view text);

/// Cuts the fraction toward zero and wraps into 32 bits. NaN and the infinities give 0.
std::int32_t toInt(double value);
std::int32_t toInt(std::string_view text);

/// The shortest text that reads back as the value: plain digits from 10^-6 to below 10^21, else "1.5e+21";
/// "NaN", "Infinity" and "-Infinity" for those.
std::string numberText(double value);

} // namespace brelvan
