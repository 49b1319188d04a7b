/*
 * Keeps an ordered list of owned children, bottom first, with each child's `_parent` in step with
 * it. Moves and removals both go through `detach`, which only unlinks; its callers then announce a
 * change of stage, once the tree already has its new shape. Changes are passed up through
 * `reportChange`, and pointer hits are searched from the top child down.
 */
#include "platform/display/DisplayContainer.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace brelvan {

DisplayContainer::~DisplayContainer() {
    // Others may still own a child, whose plain pointer to this parent would then dangle.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void DisplayContainer::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), _children.size());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference could point into the list that the child leaves.
void DisplayContainer::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child || (child->asContainer() && child->asContainer()->contains(*this)))
        return;

    // Read before the child leaves its old parent, so that a move within the stage fires no
    // signals.
    const bool wasOnStage = child->stage() != nullptr;
    // Under a new parent the child starts out shown, whatever frame state the old one left on it.
    if (child->_parent != this)
        child->_isOnFrame = true;
    if (child->_parent)
        child->_parent->detach(*child);

    child->_parent = this;
    // The index counts after the child has left its old place: in a, b, c, moving a to index 2
    // gives b, c, a.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), child);
    reportChange(Change::Within);

    if (const bool isOnStage = stage() != nullptr; isOnStage != wasOnStage)
        child->announceStage(isOnStage);
}

void DisplayContainer::removeChild(DisplayObject& child) {
    if (child._parent != this)
        return;
    // `detach` may drop the last other owner, and the announcement still needs the child.
    const auto kept = child.shared_from_this();
    detach(child);
    if (stage())
        child.announceStage(false);
    // The caller may be one of the child's own methods.
    Runtime::releaseLater(kept);
}

void DisplayContainer::removeChildren() {
    while (!_children.empty())
        removeChild(*_children.back());
}

void DisplayContainer::detach(DisplayObject& child) {
    child._parent = nullptr;
    std::erase_if(_children, [&child](const auto& candidate) { return candidate.get() == &child; });
    reportChange(Change::Within);
}

std::shared_ptr<DisplayObject> DisplayContainer::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->name() == name; });
    return name.empty() || found == _children.end() ? nullptr : *found;
}

std::optional<std::size_t> DisplayContainer::indexOf(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(_children, [&child](const auto& other) { return other.get() == &child; });
    if (found == _children.end())
        return std::nullopt;
    return found - _children.begin();
}

bool DisplayContainer::contains(const DisplayObject& object) const {
    return &object == this || (object._parent && contains(*object._parent));
}

Rect DisplayContainer::localBounds() const {
    Rect bounds;
    for (const auto& child : _children) {
        if (child->_isOnFrame)
            bounds = bounds.united(child->boundsInParent());
    }
    return bounds;
}

bool DisplayContainer::hitTest(Point point, InteractiveObject*& taker) {
    if (!pointerEnabled() && !_arePointerChildrenEnabled)
        return false;

    // A touched child with no interactive object inside gives the hit to this container or, when
    // that has its pointer off, lets the search go on to the children below.
    for (auto above = _children.rbegin(); above != _children.rend(); ++above) {
        DisplayObject& child = **above;
        if (!child.isPresent() || child._maskedCount > 0)
            continue;
        if (child._mask && !child.maskTransform().map(child._mask->localBounds()).contains(localToGlobal(point)))
            continue;

        InteractiveObject* inner = nullptr;
        if (!child.hitTest(child.transform().inverted().map(point), inner))
            continue;
        if (inner && _arePointerChildrenEnabled) {
            taker = inner;
            return true;
        }
        if (pointerEnabled()) {
            taker = this;
            return true;
        }
    }
    return false;
}

void DisplayContainer::announceStage(bool isAdded) {
    // Listeners may rearrange the children; one added meanwhile has been told by its own addition.
    const auto children = _children;
    DisplayObject::announceStage(isAdded);
    for (const auto& child : children) {
        // Checked anew for each child, since a listener may have removed it or moved this
        // container on or off the stage.
        if (child->_parent == this && (stage() != nullptr) == isAdded)
            child->announceStage(isAdded);
    }
}

} // namespace brelvan
