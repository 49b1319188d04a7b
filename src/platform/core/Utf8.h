#pragma once

#include <string>
#include <string_view>

/// Conversions of UTF-8 text. None of them trusts its input: what is broken reads as the replacement character.
namespace brelvan::utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The character that begins at `offset` (below the text's size), which moves on past it.
char32_t next(std::string_view text, std::size_t& offset);
void append(std::string& text, char32_t character);

bool isAscii(std::string_view text);
/// The number of characters.
std::size_t length(std::string_view text);
std::string repaired(std::string_view text);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

} // namespace brelvan::utf8
