/*
 * Keeps members in a sorted map, so keys() lists them in the order of their names and not in the
 * order of setting.
 */
#include "framework/lite/utils/PlainObject.h"

namespace brelvan {

std::optional<Value> PlainObject::member(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end())
        return std::nullopt;
    return found->second;
}

bool PlainObject::setMember(std::string_view name, const Value& value) {
    // Replaces the value of a name already there.
    _values.insert_or_assign(std::string(name), value);
    return true;
}

std::vector<std::string> PlainObject::keys() const {
    std::vector<std::string> names;
    for (const auto& entry : _values)
        names.push_back(entry.first);
    return names;
}

} // namespace brelvan
