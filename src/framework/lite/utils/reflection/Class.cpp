/*
 * Shortens a qualified class name: "a::b::Button" gives "Button".
 */
#include "framework/lite/utils/reflection/Class.h"

#include "platform/core/Strings.h"

namespace brelvan {

std::string Class::shortName() const {
    return split(_name, "::").back();
}

} // namespace brelvan
