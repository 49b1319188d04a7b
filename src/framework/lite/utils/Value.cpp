/*
 * Converts a run-time value and reads its members, choosing by the kind that the variant holds.
 * The accessors take a reference out through referenceIn, and the conversions and the member
 * lookup build on them. Whatever has no number of its own is converted to text first and read from
 * that.
 */
#include "framework/lite/utils/Value.h"

#include "framework/lite/utils/PlainObject.h"
#include "framework/lite/utils/TextForm.h"
#include "framework/lite/utils/reflection/EvalPath.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace brelvan {

namespace {

// get_if gives null for another kind, so the caller receives an empty pointer and no exception.
template <typename Target, typename Content>
std::shared_ptr<Target> referenceIn(const Content& content) {
    const auto* reference = std::get_if<std::shared_ptr<Target>>(&content);
    return reference ? *reference : nullptr;
}

// Absent elements leave their place blank: "a", null, "b" gives "a,,b".
std::string listText(const Value::List& list) {
    std::vector<std::string> pieces;
    for (const Value& element : list)
        pieces.push_back(element.isAbsent() ? "" : element.toString());
    return join(pieces, ",");
}

} // namespace

Value Value::record(const std::vector<std::pair<std::string, Value>>& entries) {
    const auto object = std::make_shared<PlainObject>();
    for (const auto& [key, value] : entries)
        object->setMember(key, value);
    return object;
}

Value Value::borrowed(Object& object) {
    // Shares ownership with an empty pointer: the result points to the object but has no count, so
    // it never deletes it.
    return std::shared_ptr<Object>(std::shared_ptr<Object>(), &object);
}

bool Value::isEmpty() const {
    switch (kind()) {
    case Kind::Boolean:
    // NaN is unequal to 0 and needs a test of its own.
    case Kind::Number: return toNumber() == 0 || std::isnan(toNumber());
    case Kind::Text: return std::get<std::string>(_content).empty();
    default: return isAbsent();
    }
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Boolean: return std::get<bool>(_content) ? 1 : 0;
    case Kind::Number: return std::get<double>(_content);
    default: return brelvan::toNumber(toString());
    }
}

std::string Value::toString() const {
    switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Boolean: return textForm(std::get<bool>(_content));
    case Kind::Number: return numberText(std::get<double>(_content));
    case Kind::Text: return std::get<std::string>(_content);
    case Kind::List: return listText(*list());
    case Kind::Object: return object()->toString();
    case Kind::DisplayObject: return textForm(displayObject());
    default: return "undefined";
    }
}

// The pointer stays valid only while some Value still holds the list.
Value::List* Value::list() const {
    return referenceIn<List>(_content).get();
}

std::shared_ptr<Object> Value::object() const {
    return referenceIn<Object>(_content);
}

std::shared_ptr<DisplayObject> Value::displayObject() const {
    return referenceIn<DisplayObject>(_content);
}

Value Value::operator[](std::string_view name) const {
    // An object answers for itself, and a member it lacks reads as undefined, not null.
    if (const auto owner = object())
        return owner->member(name).value_or(Value());
    if (const auto owner = displayObject()) {
        if (const auto member = displayMember(*owner, name))
            return member;
    }
    return {};
}

} // namespace brelvan
