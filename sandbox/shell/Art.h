#pragma once

#include <string>

namespace brelvan::sandbox {

/// The `Painter` for the drawings compiled in from `art/`, each at the size it names. It needs no display.
std::string paintDrawing(const std::string& drawing);

} // namespace brelvan::sandbox
