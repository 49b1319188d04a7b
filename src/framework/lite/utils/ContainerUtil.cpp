#include "framework/lite/utils/ContainerUtil.h"

#include "framework/lite/utils/TextForm.h"

namespace brelvan::ContainerUtil {

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference could point into the list that the object leaves.
bool replace(std::shared_ptr<DisplayObject> oldObject, const std::shared_ptr<DisplayObject>& newObject) {
    if (!oldObject || !newObject || !oldObject->parent())
        return false;
    DisplayContainer& container = *oldObject->parent();
    const std::size_t index = *container.indexOf(*oldObject);
    newObject->setName(oldObject->name());
    container.removeChild(*oldObject);
    container.addChildAt(newObject, index);
    return true;
}

std::string childrenToString(const DisplayContainer* container, bool useNames, bool useIndex, std::string_view delim) {
    if (!container)
        return "";
    std::vector<std::string> pieces;
    for (const auto& child : container->children()) {
        const std::string index = useIndex ? textForm(pieces.size()) + ":" : "";
        pieces.push_back(index + (useNames ? child->name() : textForm(child)));
    }
    return join(pieces, delim);
}

} // namespace brelvan::ContainerUtil
