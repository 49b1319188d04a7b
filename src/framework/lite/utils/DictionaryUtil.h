#pragma once

#include "framework/lite/utils/TextForm.h"

/// For maps whose values are maps.
namespace brelvan::DictionaryUtil {

template <typename Map>
void setToComplexDictionary(Map& target, const typename Map::key_type& firstIndex,
                            const typename Map::mapped_type::key_type& secondIndex,
                            typename Map::mapped_type::mapped_type value) {
    target[firstIndex][secondIndex] = std::move(value);
}

/// A missing entry gives its type's own nothing, and is not created.
template <typename Map>
typename Map::mapped_type::mapped_type
getFromComplexDictionary(const Map& target, const typename Map::key_type& firstIndex,
                         const typename Map::mapped_type::key_type& secondIndex = {}) {
    const auto inner = target.find(firstIndex);
    if (inner == target.end() || !inner->second.contains(secondIndex))
        return {};
    return inner->second.at(secondIndex);
}

/// "[!a:[!b:1!], c:[!!]!]", at any depth.
template <typename Map>
std::string toString(const Map& dictionary) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary) {
        if constexpr (requires { typename Map::mapped_type::mapped_type; })
            entries.push_back(textForm(key) + ":" + toString(value));
        else
            entries.push_back(textForm(key) + ":" + textForm(value));
    }
    return "[!" + join(entries, ", ") + "!]";
}

} // namespace brelvan::DictionaryUtil
