/*
 * Holds the placement, visibility and mask of one object and tells the stage when they change.
 * Numeric setters drop values that change nothing and pass the rest to `reportChange`, which marks
 * the object and its ancestors, then notifies the stage if the object is shown or serves as a
 * mask. Global coordinates and `isShown` are worked out by walking up the `_parent` pointers on
 * each call, so nothing has to be refreshed when an object moves in the tree.
 */
#include "platform/display/DisplayObject.h"

#include "platform/Runtime.h"
#include "platform/display/FrameClock.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

namespace {

std::uint64_t nextRevision() {
    // One counter serves all objects; it starts at 1, so 0 is never handed out.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

DisplayObject::DisplayObject() : _revision(nextRevision()) {}

DisplayObject::~DisplayObject() {
    if (_mask)
        --_mask->_maskedCount;
}

Stage* DisplayObject::stage() const {
    auto* root = const_cast<DisplayObject*>(this);
    // The answer comes from the topmost ancestor, which may be the object itself.
    while (root->_parent)
        root = root->_parent;
    return root->asStage();
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

void DisplayObject::change(double& property, double value) {
    if (property == value || !std::isfinite(value))
        return;
    property = value;
    reportChange();
}

void DisplayObject::setX(double x) {
    change(_position.x, x);
}

void DisplayObject::setY(double y) {
    change(_position.y, y);
}

void DisplayObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setScaleX(double scale) {
    change(_scaleX, scale);
}

void DisplayObject::setScaleY(double scale) {
    change(_scaleY, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    change(_rotation, degrees);
}

void DisplayObject::setAlpha(double alpha) {
    change(_alpha, alpha);
}

// The parent reports, because an object just hidden is no longer shown and its own report would
// not reach the stage. Hiding one that is already off its frame reports nothing.
void DisplayObject::changePresence(bool& flag, bool value) {
    const bool wasPresent = isPresent();
    flag = value;
    if (isPresent() != wasPresent && _parent)
        _parent->reportChange(Change::Within);
}

void DisplayObject::setVisible(bool isVisible) {
    changePresence(_isVisible, isVisible);
}

void DisplayObject::setOnFrame(bool isOnFrame) {
    changePresence(_isOnFrame, isOnFrame);
}

bool DisplayObject::isShown() const {
    return isPresent() && (_parent ? _parent->isShown() : stage() != nullptr);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this)
        return;
    // Uncounted before the assignment below, which may free the old mask. Setting the same mask
    // again leaves its count as it was.
    if (_mask)
        --_mask->_maskedCount;
    _mask = std::move(mask);
    if (_mask)
        ++_mask->_maskedCount;
    reportChange();
    // An object that becomes a mask, or stops being one, leaves the picture or comes back into it.
    if (Runtime::exists())
        Runtime::current().stage()._needsWholeListing = true;
}

Matrix DisplayObject::maskTransform() const {
    if (!_mask->_parent && _parent)
        return _parent->globalTransform() * _mask->transform();
    return _mask->globalTransform();
}

void DisplayObject::setWidth(double width) {
    // With a natural width of 50 and a scale of -1, a width of 100 gives -2, so the object stays
    // mirrored. An empty object keeps its scale.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(std::copysign(width / natural, _scaleX));
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(std::copysign(height / natural, _scaleY));
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

Point DisplayObject::pointerPosition() const {
    return globalToLocal(Runtime::current().input().pointerPosition());
}

Signal<>& DisplayObject::enterFrameSignal() {
    return Runtime::current().frameClock().enterFrameSignal();
}

Signal<>& DisplayObject::exitFrameSignal() {
    return Runtime::current().frameClock().exitFrameSignal();
}

void DisplayObject::paint(Painter&) const {}

void DisplayObject::invalidate() {
    _revision = nextRevision();
    reportChange();
}

void DisplayObject::reportChange(Change change) {
    // The stronger mark wins, so a later `Within` cannot weaken an `Itself`.
    _change = std::max(_change, change);
    // An ancestor that is marked already has all of its own ancestors marked.
    for (DisplayContainer* above = _parent; above && above->_change == Change::None; above = above->_parent)
        above->_change = Change::Within;

    if (_maskedCount > 0 && Runtime::exists()) {
        // A mask counts wherever it is, and whether or not it is visible. What it masks does not know of the change.
        Runtime::current().stage().markChanged(Stage::Listing::Whole);
    } else if (isShown()) {
        stage()->markChanged();
    }
}

// `taker` is left alone, so that the container that asked can take the tap.
bool DisplayObject::hitTest(Point point, InteractiveObject*&) {
    return _isPointerEnabled && localBounds().contains(point);
}

void DisplayObject::announceStage(bool isAdded) {
    (isAdded ? _addedToStageSignal : _removedFromStageSignal).dispatch();
}

} // namespace brelvan
