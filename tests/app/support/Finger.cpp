/*
 * Finds what a finger can act on: touchTargets() walks the display tree and lists the listening
 * objects, parents before their children, and spotOn() looks for a point where a touch reaches a
 * given object.
 */
#include "app/support/Finger.h"

namespace brelvan {

namespace {

bool wantsTouches(InteractiveObject& object) {
    return object.clickSignal().hasListeners() || object.pressSignal().hasListeners() ||
           object.swipeSignal().hasListeners() || object.wheelSignal().hasListeners() || object.caretBounds();
}

void collect(const DisplayContainer& container, std::vector<std::shared_ptr<InteractiveObject>>& targets) {
    for (const auto& child : container.children()) {
        auto object = child->isPresent() ? child->as<InteractiveObject>() : nullptr;
        if (!object)
            continue;
        if (wantsTouches(*object))
            targets.push_back(object);
        // A container need not listen itself to be searched, but one with pointerChildren() off
        // keeps its whole subtree out.
        if (const auto inner = object->as<DisplayContainer>(); inner && inner->pointerChildren())
            collect(*inner, targets);
    }
}

} // namespace

std::vector<std::shared_ptr<InteractiveObject>> touchTargets(const DisplayContainer& root) {
    std::vector<std::shared_ptr<InteractiveObject>> targets;
    collect(root, targets);
    return targets;
}

std::optional<Point> spotOn(const DisplayObject& object, Point wish) {
    if (!object.isShown())
        return std::nullopt;
    const Rect bounds = object.globalBounds();
    for (const Point share : {wish, Point{0.5, 0.5}, Point{0.1, 0.1}, Point{0.9, 0.9}}) {
        const Point spot{bounds.x + share.x * bounds.width, bounds.y + share.y * bounds.height};
        // A touch on a descendant counts too, so the search climbs from whatever is on top. With x
        // 50 and width 200, the share 0.1 tries pixel 70.
        for (const DisplayObject* taker = object.stage()->objectAt(spot).get(); taker; taker = taker->parent()) {
            if (taker == &object)
                return spot;
        }
    }
    return std::nullopt;
}

} // namespace brelvan
