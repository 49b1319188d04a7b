#pragma once

#include "framework/lite/utils/Value.h"

namespace brelvan {

class Xml;

namespace ModelParserUtil {

/// A new model value object, whose records have initial properties only; an empty plain object for anything but a
/// "model" element. Ids are texts as they are written, also when they look like numbers.
Value parseModelXml(const Xml& modelXml);

} // namespace ModelParserUtil

} // namespace brelvan
