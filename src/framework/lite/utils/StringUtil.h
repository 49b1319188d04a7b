#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvan::StringUtil {

/// The text from the first `left` to the last `right`, or to the next one when not greedy. A missing delimiter stands
/// for that end of the text; with both missing there is nothing.
std::optional<std::string> getStringBetween(std::string_view value, std::string_view left, std::string_view right,
                                            bool greedyMode = true);

/// Pieces of `itemLength` characters, the last perhaps shorter; the whole text for a length of 0 or less.
std::vector<std::string> breakString(std::string_view value, int itemLength = 1);

} // namespace brelvan::StringUtil
