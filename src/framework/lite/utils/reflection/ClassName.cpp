/*
 * Demangles the names that RTTI gives and cuts them down to the bare class name.
 */
#include "framework/lite/utils/reflection/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace brelvan {

std::string getQualifiedClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

std::string getClassName(const std::type_info& type) {
    constexpr std::string_view SEPARATOR = "::";
    const std::string name = getQualifiedClassName(type);
    // The search runs backwards from the first '<', so a separator within template arguments is
    // not taken: "a::Box<b::C>" gives "Box<b::C>".
    const auto separator = name.rfind(SEPARATOR, name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + SEPARATOR.size());
}

} // namespace brelvan
