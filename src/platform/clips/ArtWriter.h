#pragma once

#include "platform/clips/Element.h"
#include "platform/device/Painter.h"

namespace brelvan {

/// Writes out the drawing inside an <svg> element, its expressions and repeats worked out. It refuses whatever a
/// painter would draw wrongly, and whatever could reach outside the drawing. Throws ClipError.
std::shared_ptr<const Art> writeArt(const Element& svg, const std::string& viewBox);

} // namespace brelvan
