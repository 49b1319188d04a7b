#include "platform/text/Characters.h"

#include "platform/core/Utf8.h"

#include <array>
#include <utility>

namespace brelvan::characters {

namespace {

constexpr std::string_view JOINER = "\u200D";

constexpr std::array<std::pair<char32_t, char32_t>, 8> MODIFIERS{{
    {0x0300, 0x036F},   // accents
    {0x1AB0, 0x1AFF},   // more accents
    {0x1DC0, 0x1DFF},   // more accents
    {0x200D, 0x200D},   // the joiner
    {0x20D0, 0x20FF},   // marks on symbols
    {0xFE00, 0xFE0F},   // variation selectors
    {0x1F3FB, 0x1F3FF}, // skin tones
    {0xE0020, 0xE007F}, // emoji tags
}};

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isBoundary(std::string_view text, std::size_t offset) {
    if (offset == 0 || offset >= text.size())
        return true;
    if (isContinuationByte(text[offset]) || text.substr(0, offset).ends_with(JOINER))
        return false;
    const char32_t character = utf8::next(text, offset);
    return std::none_of(MODIFIERS.begin(), MODIFIERS.end(),
                        [&](const auto& range) { return character >= range.first && character <= range.second; });
}

} // namespace

std::size_t after(std::string_view text, std::size_t offset) {
    do
        ++offset;
    while (!isBoundary(text, offset));
    return std::min(offset, text.size());
}

std::size_t before(std::string_view text, std::size_t offset) {
    return offset == 0 ? 0 : startAt(text, offset - 1);
}

std::size_t startAt(std::string_view text, std::size_t offset) {
    while (!isBoundary(text, offset))
        --offset;
    return std::min(offset, text.size());
}

} // namespace brelvan::characters
