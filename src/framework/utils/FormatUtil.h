#pragma once

#include <string>
#include <string_view>

namespace brelvan {

/// Display texts for chip amounts, levels and hands, and the addresses of user pictures. Amounts are worked on as
/// text, so none is too large and none is rounded.
class FormatUtil {
public:
    FormatUtil() = delete;

    static constexpr char CURRENCY_SIGN[] = "$";

    /// An amount to reckon with: whole, and 0 for a text that is negative or no finite number.
    static double toChips(std::string_view chipsValue);
    /// An amount to send: "1234567", never with an exponent.
    static std::string formatDigits(double chips);

    /// "$1,234,567". This and the next two write out an exponent first, and give "$0" for the empty text.
    static std::string formatChips(std::string_view chipsValue);
    /// "$1M"
    static std::string formatChipsWithNames(std::string_view chipsValue);
    /// "$1.23M". The fraction ends before its first zero, so 1050 is "$1K".
    static std::string formatCutChipsWithNames(std::string_view chipsValue);

    /// "1,234,567". This and the next two leave the empty text empty.
    static std::string formatCurrencyComas(std::string_view currency);
    /// "12.00", "12.50"
    static std::string formatCurrencyCents(std::string_view currency);
    /// "1 Million" for a whole number, with up to `accuracy` digits of the fraction.
    static std::string formatCurrencyWithNames(std::string_view currency, bool isShortName = false,
                                               std::string_view space = " ", int accuracy = 0);

    static std::string getLevelName(int level);
    /// Names a hand by its place among all distinct five-card hands, counted from 1 for the best.
    static std::string getHandDescriptionByValue(int value);

    /// On the configured picture site.
    static std::string getFacebookUserImageURLByUserId(std::string_view userId);
    static std::string convertUserImageURLToSmall(std::string_view userImageURL);
    static std::string convertUserImageURLToNormal(std::string_view userImageURL);
};

} // namespace brelvan
