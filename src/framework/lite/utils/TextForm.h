#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <type_traits>
#include <typeinfo>

namespace brelvan {

/// "[object Button]": how an object without a `toString` prints.
std::string objectText(const std::type_info& type);

/// Anything as text, for logs. An empty pointer or optional prints "null", and a list its elements joined by commas.
template <typename Content>
std::string textForm(const Content& content) {
    if constexpr (std::is_null_pointer_v<Content>) {
        return "null";
    } else if constexpr (std::is_convertible_v<const Content&, std::string_view>) {
        return std::string(std::string_view(content));
    } else if constexpr (std::is_same_v<Content, bool>) {
        return content ? "true" : "false";
    } else if constexpr (std::is_integral_v<Content>) {
        return std::to_string(content);
    } else if constexpr (std::is_floating_point_v<Content>) {
        return numberText(content);
    } else if constexpr (std::is_enum_v<Content>) {
        return textForm(static_cast<std::underlying_type_t<Content>>(content));
    } else if constexpr (requires { content.toString(); }) {
        return content.toString();
    } else if constexpr (requires { *content; }) {
        return content ? textForm(*content) : "null";
    } else if constexpr (requires { content.size(); }) {
        std::vector<std::string> pieces;
        pieces.reserve(content.size());
        for (const auto& element : content)
            pieces.push_back(textForm(element));
        return join(pieces, ",");
    } else {
        return objectText(typeid(content));
    }
}

/// The text forms of the parts with one blank between each two.
template <typename... Parts>
std::string lineOf(const Parts&... parts) {
    return join({textForm(parts)...}, " ");
}

} // namespace brelvan
