#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brelvan {

/// The pieces between the separators, empty ones included: the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The pieces between runs of blanks, none of them empty.
std::vector<std::string> words(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string_view trimmed(std::string_view text);
/// Changes the letters A to Z only.
std::string lowerCased(std::string_view text);

/// Makes the text safe as a name or value in a query: all but letters, digits and "-._~" become %XX.
std::string percentEncoded(std::string_view text);
std::string base64Encoded(std::string_view bytes);

} // namespace brelvan
