#pragma once

#include <algorithm>
#include <string_view>

/// Steps through well-formed UTF-8 by what a reader takes for one character: a letter keeps its accents, and an emoji
/// its modifiers and whatever is joined to it. Offsets are in bytes.
namespace brelvan::characters {

/// The end of the character that begins at `offset`; at the text's end, that end.
std::size_t after(std::string_view text, std::size_t offset);
/// The start of the character that ends at `offset`; at the text's start, 0.
std::size_t before(std::string_view text, std::size_t offset);
/// The start of the character that `offset` lies in.
std::size_t startAt(std::string_view text, std::size_t offset);

/// The length of the longest run of whole characters from the text's start whose length `fits`. Its cost depends on
/// the answer and not on the rest of the text.
template <typename Fits>
std::size_t longestPrefix(std::string_view text, const Fits& fits) {
    constexpr std::size_t FIRST_GUESS = 128;
    const auto fitsUpTo = [&](std::size_t offset) { return fits(startAt(text, offset)); };

    std::size_t fitting = 0;
    std::size_t tooLong = std::min(FIRST_GUESS, text.size());
    while (fitsUpTo(tooLong)) {
        if (tooLong == text.size())
            return tooLong;
        fitting = tooLong;
        tooLong = std::min(2 * tooLong, text.size());
    }
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        (fitsUpTo(middle) ? fitting : tooLong) = middle;
    }
    return startAt(text, fitting);
}

} // namespace brelvan::characters
