#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvan::sandbox {

/// Every piece, the empty ones too.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Nothing unless the whole text is a decimal number that fits.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// 1234567 as "$1,234,567".
std::string formatDollars(std::int64_t amount);

/// Unguessable lower-case letters and digits.
std::string makeSecret(std::size_t length);

} // namespace brelvan::sandbox
