/*
 * Settles at binding whether the hint shows, using up its flag in the same step.
 */
#include "framework/components/FirstUseHint.h"

namespace brelvan {

void FirstUseHint::assignView() {
    SimpleComponent::assignView();
    // Without a flag nothing is written or saved; with one, save must be set too.
    const bool isDue = setting.isDue && std::exchange(*setting.isDue, false);
    displayObject()->setVisible(isDue);
    if (!isDue)
        return;
    setting.save();
    if (isHideOnClick)
        onChildClick("this", [this] { setChildVisible("this", false); });
}

} // namespace brelvan
