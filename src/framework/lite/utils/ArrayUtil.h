#pragma once

#include "framework/lite/utils/MathUtil.h"
#include "framework/lite/utils/Value.h"

namespace brelvan::ArrayUtil {

template <typename Element>
std::vector<Element> shuffled(std::vector<Element> array) {
    for (std::size_t i = 0; i < array.size(); ++i)
        std::swap(array[i], array[MathUtil::getRandom(0, static_cast<double>(array.size() - 1))]);
    return array;
}

/// Without the elements that are empty as a Value; the number 0 stays.
template <typename Element>
std::vector<Element> removedEmpty(std::vector<Element> array) {
    std::erase_if(array, [](const Value& element) { return element.isEmpty() && element != Value(0); });
    return array;
}

/// Every element that is a list gives way to its own elements, at any depth.
Value::List flattenArray(const Value::List& source);

} // namespace brelvan::ArrayUtil
