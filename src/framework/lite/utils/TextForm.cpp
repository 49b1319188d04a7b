/*
 * Makes the fallback text that textForm uses for objects with no other form.
 */
#include "framework/lite/utils/TextForm.h"

#include "framework/lite/utils/reflection/ClassName.h"

namespace brelvan {

std::string objectText(const std::type_info& type) {
    return "[object " + getClassName(type) + "]";
}

} // namespace brelvan
