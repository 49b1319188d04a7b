#pragma once

#include "sandbox/Text.h"
#include "sandbox/wire/Message.h"

namespace brelvan::sandbox {

/// A message from a client. Fields count from 1, and one that is missing reads as empty. Typed text stays escaped,
/// which is also how it travels back.
class Request {
public:
    explicit Request(std::string_view message) : _fields(split(message, FIELD_END)) {}

    const std::string& code() const { return _fields.front(); }
    std::string text(std::size_t field) const { return field < _fields.size() ? _fields[field] : ""; }
    /// -1, which is no id, seat or amount, for a field that is not a number.
    std::int64_t number(std::size_t field) const { return parseInteger(text(field)).value_or(-1); }
    bool flag(std::size_t field) const { return text(field) == "1"; }

private:
    std::vector<std::string> _fields;
};

} // namespace brelvan::sandbox
