#pragma once

#include "framework/lite/utils/Value.h"
#include "framework/lite/utils/reflection/Class.h"

namespace brelvan {

/// The class itself, the class of a qualified name, or the class of an object; null when there is none. It knows what
/// is built into the program, drawn assets included, and nothing of loaded packages.
std::shared_ptr<Class> getClass(const Value& target);

/// Whether a class or an object is, extends or implements the base: a class, an object's class or a qualified name.
bool isClassOf(const Value& derivedObject, const Value& baseObject);

} // namespace brelvan
