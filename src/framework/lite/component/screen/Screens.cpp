/*
 * Binds the stack first, then shows the default screen in it.
 */
#include "framework/lite/component/screen/Screens.h"

namespace brelvan {

void Screens::assignView() {
    StackContainer::assignView();
    show(defaultId);
}

} // namespace brelvan
