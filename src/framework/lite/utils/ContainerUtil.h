#pragma once

#include "platform/display/DisplayContainer.h"

namespace brelvan::ContainerUtil {

/// The new object takes the old one's name and its place among its siblings, and nothing else of it. False when either
/// is null or the old one has no parent.
bool replace(std::shared_ptr<DisplayObject> oldObject, const std::shared_ptr<DisplayObject>& newObject);

std::string childrenToString(const DisplayContainer* container, bool useNames = false, bool useIndex = false,
                             std::string_view delim = ", ");

} // namespace brelvan::ContainerUtil
