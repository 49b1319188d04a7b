#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brelvan {

struct ExpressionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The value of a name, or null.
using NameLookup = std::function<const std::string*(std::string_view)>;

/// The text with each "{expression}" replaced by its value. Throws ExpressionError.
std::string substituted(std::string_view text, const NameLookup& lookup);

/// Everything but the empty text, "0" and "false".
bool isTrue(std::string_view value);

} // namespace brelvan
