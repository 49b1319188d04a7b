#pragma once

#include "framework/lite/utils/TextForm.h"

namespace brelvan {

/// Writes to the device's developer output, whatever the logger's settings; dropped while there is no runtime.
void traceLine(std::string_view line);

template <typename... Parts>
void trace(const Parts&... parts) {
    traceLine(lineOf(parts...));
}

} // namespace brelvan
