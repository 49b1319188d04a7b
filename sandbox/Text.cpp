/*
 * Small text helpers for taking messages apart, putting them together, reading numbers and showing
 * amounts, none of which keeps any state.
 */
#include "sandbox/Text.h"

#include <charconv>
#include <random>

namespace brelvan::sandbox {

// The separator must not be empty, since each round has to shorten the text. An empty text gives
// one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compared by address, not by content, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Checking the end pointer rejects "12x", which from_chars alone would read as 12.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::string formatDollars(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    // Commas go in from the right: 1234567 becomes "1234,567", then "1,234,567".
    for (auto position = digits.size(); position > 3;)
        digits.insert(position -= 3, ",");
    return "$" + digits;
}

std::string makeSecret(std::size_t length) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::string secret;
    while (secret.size() < length)
        secret += ALPHABET[entropy() % ALPHABET.size()];
    return secret;
}

} // namespace brelvan::sandbox
