#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"

#include <cstdint>
#include <string>

namespace brelvan {

class DisplayContainer;
class InteractiveObject;
class Painter;
class Stage;

/// Anything that can be placed on the display. Always made with `std::make_shared`: a parent owns its children, and a
/// child points back without owning. Setters ignore values that are not finite numbers.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// This object as a `T`; null when it is none.
    template <typename T>
    std::shared_ptr<T> as() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    /// Empty for an object that nobody named.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayContainer* parent() const { return _parent; }
    /// Null while off the stage.
    Stage* stage() const;
    void removeFromParent();

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x);
    void setY(double y);
    void setPosition(Point position);

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);

    /// Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    bool visible() const { return _isVisible; }
    void setVisible(bool isVisible);
    /// Visible, and on a frame of its parent's timeline that shows it.
    bool isPresent() const { return _isVisible && _isOnFrame; }
    /// On the stage, and present with all its ancestors.
    bool isShown() const;

    /// Off, taps pass through the object itself; a container's interactive children still take theirs.
    bool pointerEnabled() const { return _isPointerEnabled; }
    void setPointerEnabled(bool isEnabled) { _isPointerEnabled = isEnabled; }

    /// The object shows, and takes taps, only inside its mask's bounds; a Shape lends its rounded corners too. The mask
    /// itself is not drawn. A mask that has no parent lies in the masked object's parent's coordinates.
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);

    /// The size in the parent's coordinates. Setting it scales the object; text fields and controls resize instead.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// In the object's own coordinates. Hidden children count; those of other frames, and shadows, don't.
    virtual Rect localBounds() const = 0;
    Rect boundsInParent() const { return transform().map(localBounds()); }
    Rect globalBounds() const { return globalTransform().map(localBounds()); }

    /// From the object's coordinates to its parent's, and to the stage's.
    Matrix transform() const { return Matrix::placement(_position, _scaleX, _scaleY, _rotation); }
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const { return globalTransform().map(point); }
    Point globalToLocal(Point point) const { return globalTransform().inverted().map(point); }
    /// Where the pointer last was, in the object's coordinates.
    Point pointerPosition() const;

    Signal<>& addedToStageSignal() { return _addedToStageSignal; }
    /// Fires once the object is off the stage.
    Signal<>& removedFromStageSignal() { return _removedFromStageSignal; }

    /// Once a frame after all playheads have moved, also off the display. The program cannot sleep while these have
    /// listeners, so listen only while something runs. All objects share them.
    static Signal<>& enterFrameSignal();
    /// Once a frame, after `enterFrameSignal`.
    static Signal<>& exitFrameSignal();

protected:
    /// Draws an object that is no container, in its own coordinates and inside `paintBounds`.
    virtual void paint(Painter& painter) const;
    virtual Rect paintBounds() const { return localBounds(); }
    /// To be called when `paint` would now draw something else.
    void invalidate();

    /// How much the corners are rounded when the object serves as a mask.
    virtual double cornerRadius() const { return 0; }

    /// Whether the point, in the object's coordinates, touches it. `taker` becomes the innermost interactive object
    /// there, and stays null when that is for an ancestor to be.
    virtual bool hitTest(Point point, InteractiveObject*& taker);

private:
    friend class DisplayContainer;
    friend class MovieClip;
    friend class Renderer;

    /// How much of what the renderer listed for an object last time has to be listed anew.
    enum class Change : std::uint8_t { None, Within, Itself };
    /// Where the renderer last listed the object: its items and masks, counted from those of its parent's listing.
    struct Listing {
        /// Of the parent's listing that this one lies in; none while it lies in no listing.
        std::uint64_t parentStamp = 0;
        /// Of this object's own listing, which its children's refer to.
        std::uint64_t stamp = 0;
        std::size_t firstItem = 0;
        std::size_t itemCount = 0;
        std::size_t firstMask = 0;
        std::size_t maskCount = 0;
    };

    void change(double& property, double value);
    void changePresence(bool& flag, bool value);
    /// `Within` for a change of the children, which leaves where and how they are drawn as it was.
    void reportChange(Change change = Change::Itself);
    void setOnFrame(bool isOnFrame);
    /// From the mask's coordinates to the stage's.
    Matrix maskTransform() const;

    virtual void announceStage(bool isAdded);
    virtual const DisplayContainer* asContainer() const { return nullptr; }
    virtual Stage* asStage() { return nullptr; }

    std::string _name;
    DisplayContainer* _parent = nullptr;
    Point _position;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _isVisible = true;
    bool _isOnFrame = true;
    bool _isPointerEnabled = true;
    int _maskedCount = 0;
    std::shared_ptr<DisplayObject> _mask;
    /// Unique among all objects, and new whenever this one's own look changes.
    std::uint64_t _revision;
    /// What has changed since the renderer last listed the object; all of it, for one that it never listed.
    mutable Change _change = Change::Itself;
    mutable Listing _listing;
    Signal<> _addedToStageSignal;
    Signal<> _removedFromStageSignal;
};

} // namespace brelvan
