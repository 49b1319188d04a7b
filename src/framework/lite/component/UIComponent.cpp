/*
 * Remembers visibility while there is no view and applies it at binding, replacing whatever the
 * view itself came with.
 */
#include "framework/lite/component/UIComponent.h"

namespace brelvan {

void UIComponent::setVisible(bool isVisible) {
    if (_isVisible == isVisible)
        return;
    _isVisible = isVisible;
    if (displayObject())
        displayObject()->setVisible(isVisible);
}

void UIComponent::assignView() {
    SimpleComponent::assignView();
    displayObject()->setVisible(_isVisible);
}

} // namespace brelvan
