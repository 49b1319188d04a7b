/*
 * Makes the size words on the first call and hands out the same list from then on. The first
 * eleven entries are written out. The rest are composed from the digits of a number that is one
 * less than the power of a thousand, so number 10 becomes entry 11, "Decillion".
 */
#include "framework/utils/SizeWords.h"

#include <cctype>
#include <string_view>

namespace brelvan {

namespace {

/// From "Decillion" on, a name is made of Latin stems for the ones, the tens and the hundreds. Some stems of the ones
/// take a letter to join the next stem: the first that both have among their `links`.
struct Stem {
    std::string_view full;
    std::string_view abbreviated;
    std::string_view links;
};

constexpr Stem ONES[] = {
    {},
    {"un", "U"},
    {"duo", "D"},
    {"tre", "T", "sx"},
    {"quattuor", "QA"},
    {"quin", "QI"},
    {"se", "SX", "sx"},
    {"septe", "SP", "mn"},
    {"octo", "O"},
    {"nove", "N", "mn"},
};
constexpr Stem TENS[] = {
    {},
    {"deci", "DE", "n"},
    {"viginti", "VG", "ms"},
    {"triginta", "TG", "ns"},
    {"quadraginta", "QAG", "ns"},
    {"quinquaginta", "QIG", "ns"},
    {"sexaginta", "SXG", "n"},
    {"septuaginta", "SPG", "n"},
    {"octoginta", "OG", "mx"},
    {"nonaginta", "NG"},
};
constexpr Stem HUNDREDS[] = {{}, {"centi", "C", "nx"}, {"ducenti", "DUC", "n"}};

// Empty where the two stems share no letter. "septe" before "viginti" shares m, which gives
// "Septemvigintillion".
std::string_view linkBetween(const Stem& ones, const Stem& next) {
    const std::size_t shared = ones.links.find_first_of(next.links);
    if (shared == std::string_view::npos)
        return {};
    // "tre" takes an s even where the shared letter is x, as before "octoginta":
    // "Tresoctogintillion".
    return ones.full == "tre" ? "s" : ones.links.substr(shared, 1);
}

SizeWord compose(const Stem& ones, const Stem& tens, const Stem& hundreds) {
    SizeWord word;
    word.full.append(ones.full).append(linkBetween(ones, tens.full.empty() ? hundreds : tens));
    // The last vowel makes way for "illion": "viginti" ends as "vigintillion". This counts on a
    // stem for the tens or the hundreds, so the number must be at least 10.
    word.full.append(tens.full).append(hundreds.full).pop_back();
    word.full.append("illion");
    word.full.front() = static_cast<char>(std::toupper(word.full.front()));
    word.abbreviated.append(ones.abbreviated).append(tens.abbreviated).append(hundreds.abbreviated);
    return word;
}

std::vector<SizeWord> makeSizeWords() {
    std::vector<SizeWord> list = {
        {},
        {"Thousand", "K"},
        {"Million", "M"},
        {"Billion", "B"},
        {"Trillion", "T"},
        {"Quadrillion", "QA"},
        {"Quintillion", "QI"},
        {"Sextillion", "SX"},
        {"Septillion", "SP"},
        {"Octillion", "OCT"},
        {"Nonillion", "NON"},
    };
    // Three entries in HUNDREDS end the list at number 299; another stem there would add a hundred
    // names. Number 123 takes ONES[3], TENS[2] and HUNDREDS[1].
    for (std::size_t number = 10; number < 100 * std::size(HUNDREDS); ++number)
        list.push_back(compose(ONES[number % 10], TENS[number / 10 % 10], HUNDREDS[number / 100]));
    return list;
}

} // namespace

const std::vector<SizeWord>& sizeWords() {
    static const std::vector<SizeWord> list = makeSizeWords();
    return list;
}

} // namespace brelvan
