/*
 * Keeps the stage's size, its focus and the flags that Renderer clears when it collects changes. A
 * resize asks for no whole listing, because the renderer compares the sizes itself.
 */
#include "platform/display/Stage.h"

#include <utility>

namespace brelvan {

Stage::Stage(int width, int height, std::function<void()> changed)
    : _width(width), _height(height), _changed(std::move(changed)) {}

void Stage::resize(int width, int height) {
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;
    markChanged();
    _resizeSignal.dispatch();
}

std::shared_ptr<InteractiveObject> Stage::focus() const {
    const auto object = _focus.lock();
    return object && object->isShown() ? object : nullptr;
}

void Stage::setFocus(const std::shared_ptr<InteractiveObject>& object) {
    // The new focus is stored before either signal, so handlers run with it in place, and the loss
    // is told before the gain.
    const auto previous = std::exchange(_focus, object).lock();
    if (previous == object)
        return;
    if (previous)
        previous->focusChangeSignal().dispatch(false);
    if (object)
        object->focusChangeSignal().dispatch(true);
}

std::shared_ptr<InteractiveObject> Stage::objectAt(Point point) {
    InteractiveObject* taker = this;
    hitTest(point, taker);
    return taker->as<InteractiveObject>();
}

void Stage::markChanged(Listing listing) {
    _needsWholeListing = _needsWholeListing || listing == Listing::Whole;
    // Further changes find the flag already set, so _changed is not called again until the
    // renderer has cleared it.
    if (!std::exchange(_needsPainting, true) && _changed)
        _changed();
}

} // namespace brelvan
