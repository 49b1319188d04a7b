#pragma once

#include "platform/display/InteractiveObject.h"

#include <string_view>

namespace brelvan {

/// A display object that owns others and draws them, the last on top.
class DisplayContainer : public InteractiveObject {
public:
    ~DisplayContainer() override;

    /// Puts the child on top, taking it from its previous parent. Null, and an ancestor, are ignored.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// Index 0 is the bottom; one beyond the top is the top.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Ignores what is not its child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    /// The lowest direct child of that name, or null. A clip finds its named children on every frame.
    std::shared_ptr<DisplayObject> childByName(std::string_view name) const;
    std::optional<std::size_t> indexOf(const DisplayObject& child) const;
    /// True for itself and its descendants.
    bool contains(const DisplayObject& object) const;

    /// Off, a tap on any descendant is a tap on the container itself.
    bool pointerChildren() const { return _arePointerChildrenEnabled; }
    void setPointerChildren(bool areEnabled) { _arePointerChildrenEnabled = areEnabled; }

    Rect localBounds() const override;

protected:
    bool hitTest(Point point, InteractiveObject*& taker) override;

private:
    void detach(DisplayObject& child);
    void announceStage(bool isAdded) override;
    const DisplayContainer* asContainer() const override { return this; }

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _arePointerChildrenEnabled = true;
};

} // namespace brelvan
