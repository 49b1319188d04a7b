#pragma once

#include "framework/lite/utils/Value.h"
#include "platform/display/DisplayObject.h"

namespace brelvan {

/// One step of a path on the display: the named child, or the container for "parent". Null when there is none.
std::shared_ptr<DisplayObject> displayMember(DisplayObject& owner, std::string_view name);

/// Follows a dotted path of member names. "this" stays where it is, the empty path gives the target itself, and a
/// missing step gives undefined.
Value evalPath(const Value& target, std::string_view path);

/// The display object at the path as a `Found`; null when it is missing or of another kind, or the target is null.
template <typename Found = DisplayObject, std::derived_from<DisplayObject> Target>
std::shared_ptr<Found> evalPath(const std::shared_ptr<Target>& target, std::string_view path) {
    return std::dynamic_pointer_cast<Found>(evalPath(Value(target), path).displayObject());
}

} // namespace brelvan
