/*
 * Repaints an arc only when its new style differs from the old.
 */
#include "platform/display/Arc.h"

namespace brelvan {

void Arc::setStyle(const ArcStyle& style) {
    if (style != _style) {
        _style = style;
        invalidate();
    }
}

} // namespace brelvan
