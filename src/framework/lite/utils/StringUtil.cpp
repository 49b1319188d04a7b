/*
 * Cuts a text at delimiters or into runs of characters, by byte offsets.
 */
#include "framework/lite/utils/StringUtil.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace brelvan::StringUtil {

std::optional<std::string> getStringBetween(std::string_view value, std::string_view left, std::string_view right,
                                            bool greedyMode) {
    constexpr auto MISSING = std::string_view::npos;
    const auto leftAt = value.find(left);
    const auto rightAt = greedyMode ? value.rfind(right) : value.find(right, leftAt == MISSING ? 0 : leftAt);
    if (value.empty() || (leftAt == MISSING && rightAt == MISSING))
        return std::nullopt;

    // In "a(b)c)d" with "(" and ")", start is 2; greedy mode finds the end at 5 and gives "b)c",
    // the other at 3 and gives "b".
    const auto start = leftAt == MISSING ? 0 : leftAt + left.size();
    // A missing right delimiter is npos and becomes the text's size; one that lies before start
    // gives the empty text.
    const auto end = std::clamp(rightAt, start, value.size());
    return std::string(value.substr(start, end - start));
}

std::vector<std::string> breakString(std::string_view value, int itemLength) {
    std::vector<std::string> pieces;
    for (std::size_t offset = 0; offset < value.size();) {
        const std::size_t start = offset;
        for (int count = 0; offset < value.size() && (itemLength <= 0 || count < itemLength); ++count)
            utf8::next(value, offset);
        pieces.emplace_back(value.substr(start, offset - start));
    }
    return pieces;
}

} // namespace brelvan::StringUtil
