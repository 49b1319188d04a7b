#pragma once

#include "framework/lite/utils/Value.h"

namespace brelvan {

/// What an attribute's text stands for: null (also for the empty text), true, false, undefined, a number, or else the
/// text itself. In braces it is a list "{1,two}", a class or its constant "{package::Class.NAME}", or a path on the
/// target "{size.width}"; what is not found there is undefined.
Value evaluate(std::string_view value, const Value& target = {});

} // namespace brelvan
