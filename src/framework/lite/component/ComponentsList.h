#pragma once

#include "framework/lite/utils/Value.h"

namespace brelvan::ComponentsList {

/// The framework's component classes, in groups. They stand in the ClassRegistry, with their properties, from the start
/// of the program.
extern const Value::List COMPONENTS_LIST;

} // namespace brelvan::ComponentsList
