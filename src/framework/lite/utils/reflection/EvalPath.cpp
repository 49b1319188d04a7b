/*
 * Walks a dotted path by reading each step from the value that the step before gave.
 */
#include "framework/lite/utils/reflection/EvalPath.h"

#include "platform/core/Strings.h"
#include "platform/display/DisplayContainer.h"

namespace brelvan {

std::shared_ptr<DisplayObject> displayMember(DisplayObject& owner, std::string_view name) {
    // A parent that no shared_ptr owns also gives null.
    if (name == "parent")
        return owner.parent() ? owner.parent()->weak_from_this().lock() : nullptr;
    const auto* container = dynamic_cast<const DisplayContainer*>(&owner);
    return container && !name.empty() ? container->childByName(name) : nullptr;
}

Value evalPath(const Value& target, std::string_view path) {
    if (target.isEmpty() || path.empty())
        return target;
    Value current = target;
    for (const std::string& segment : split(path, ".")) {
        // "this.size.width" therefore reads the same member as "size.width".
        if (segment != "this")
            current = current[segment];
    }
    return current;
}

} // namespace brelvan
