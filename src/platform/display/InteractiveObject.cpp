/*
 * Makes the object itself the taker of a hit and lists the receivers of a bubbling event.
 */
#include "platform/display/InteractiveObject.h"

#include "platform/display/DisplayContainer.h"

namespace brelvan {

bool InteractiveObject::hitTest(Point point, InteractiveObject*& taker) {
    if (!DisplayObject::hitTest(point, taker))
        return false;
    taker = this;
    return true;
}

std::vector<std::shared_ptr<InteractiveObject>> InteractiveObject::pathToRoot() {
    std::vector<std::shared_ptr<InteractiveObject>> path;
    // Each pointer shares the object's ownership, so handlers can't free a receiver before its
    // turn.
    for (InteractiveObject* object = this; object; object = object->parent())
        path.emplace_back(object->shared_from_this(), object);
    return path;
}

} // namespace brelvan
