/*
 * Passes lines to the device, which it asks for only while a runtime exists.
 */
#include "framework/lite/utils/log/Trace.h"

#include "platform/Runtime.h"
#include "platform/device/System.h"

namespace brelvan {

void traceLine(std::string_view line) {
    if (Runtime::exists())
        device().system.trace(line);
}

} // namespace brelvan
