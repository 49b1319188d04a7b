/*
 * Reads loosely typed values, giving an empty text or list where there is nothing to read, and
 * puts missing containers in place.
 */
#include "framework/lite/model/utils/ValueObjects.h"

#include "framework/lite/utils/PlainObject.h"
#include "platform/core/Strings.h"

namespace brelvan::ValueObjects {

bool isPlain(const Value& value) {
    return value.as<PlainObject>() != nullptr;
}

std::string textOf(const Value& value) {
    return value.isAbsent() ? "" : value.toString();
}

Value::List listOf(const Value& value) {
    return value.list() ? *value.list() : Value::List();
}

std::vector<std::string> idsOf(const Value& value) {
    // A single number is read as a text too, so 7 gives one id, as a,b gives two.
    if (!value.list() && !textOf(value).empty())
        return split(value.toString(), ",");
    std::vector<std::string> ids;
    for (const Value& id : listOf(value))
        ids.push_back(id.toString());
    return ids;
}

Value ensureRecord(const Value& owner, std::string_view key) {
    if (!isPlain(owner[key]))
        owner.object()->setMember(key, Value::record());
    return owner[key];
}

// The owner must hold an object. The result is a copy, so adding to it does not change the owner.
Value::List ensureList(const Value& owner, std::string_view key) {
    if (!owner[key].list())
        owner.object()->setMember(key, Value::List());
    return listOf(owner[key]);
}

} // namespace brelvan::ValueObjects
