/*
 * Puts the clip in place through one layout function, called once at binding and again on each
 * resize signal.
 */
#include "app/components/Resizeable.h"

#include "framework/lite/managers/ResizeManager.h"
#include "platform/display/Stage.h"

namespace brelvan {

void Resizeable::assignView() {
    SimpleComponent::assignView();
    subscriptions.add(systemManager()->resizeManager()->resizeSignal(), this, &Resizeable::layOut);
    layOut();
}

void Resizeable::layOut() const {
    const auto& view = displayObject();
    if (!view)
        return;
    if (isPlaceOnZero)
        view->setPosition({0, 0});
    // A clip that is not on a stage keeps its own size until a later layout finds one.
    if (const Stage* stage = view->stage(); stage && isResizeToStage) {
        view->setWidth(stage->stageWidth());
        view->setHeight(stage->stageHeight());
    }
}

} // namespace brelvan
