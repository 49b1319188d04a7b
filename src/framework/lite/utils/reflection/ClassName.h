#pragma once

#include <string>
#include <typeinfo>

namespace brelvan {

/// With its namespaces: "brelvan::Button".
std::string getQualifiedClassName(const std::type_info& type);
/// Without them: "Button".
std::string getClassName(const std::type_info& type);

/// The name of the class of an object, or of the object behind a pointer; "null" for a null pointer.
template <typename Target>
std::string getClassName(const Target& target) {
    if constexpr (requires { *target; })
        return target ? getClassName(*target) : "null";
    else
        return getClassName(typeid(target));
}

} // namespace brelvan
