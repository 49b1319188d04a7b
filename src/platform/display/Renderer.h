#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace brelvan {

class DisplayObject;
class Painter;
class Stage;

/// Paints a stage, and after the first time only what has changed. It lists everything that is to be drawn and compares
/// the list with the previous one, so no object has to know which pixels it used to cover. A branch of the display in
/// which nothing has changed keeps what it had in the previous list, so that a small change costs what it covers and
/// not what the whole stage holds. A mask is taken to move with what it masks: it shares an ancestor with it, or has
/// none.
class Renderer {
public:
    explicit Renderer(Stage& stage) : _stage(stage) {}

    /// The rectangles of whole pixels that differ from the last painting; none on a still screen. Pass them to `paint`
    /// before anything on the stage changes again.
    std::vector<Rect> collectChanges();
    void paint(Painter& painter, const std::vector<Rect>& regions) const;

    /// Makes the next `collectChanges` give the whole screen.
    void invalidateAll() { _screen = {}; }

private:
    static constexpr int NO_MASK = -1;

    struct Mask {
        Matrix transform;
        Rect rect;
        double radius;
        int outer;
    };

    /// Where and how a branch of the display list is drawn.
    struct Context {
        Matrix transform;
        double alpha = 1;
        Rect clip;
        int mask = NO_MASK;

        bool operator==(const Context& other) const {
            return transform == other.transform && alpha == other.alpha && clip == other.clip;
        }
    };

    struct Item {
        const DisplayObject* object;
        std::uint64_t revision;
        /// Where the previous list had the object, if it is there at all.
        std::size_t previousIndex;
        Context context;
        Rect bounds;
    };

    /// Where a parent's listing lies in the previous list and in this one.
    struct Branch {
        std::size_t previousItem;
        std::size_t previousMask;
        /// None when the parent was not in the previous list.
        std::uint64_t previousStamp;
        std::size_t item;
        std::size_t mask;
        std::uint64_t stamp;
        /// Its children are placed, faded and clipped as they were.
        bool isContextSame;
    };

    void list(const DisplayObject& object, const Context& context, const Branch& parent);
    /// False when the object is not drawn at all.
    bool listAnew(const DisplayObject& object, Context context, const Branch& branch);
    /// Copies what the previous list had for the object of the branch.
    void keep(const Branch& branch, const DisplayObject& object, int contextMask);
    std::vector<Rect> differences() const;
    void paintRegion(Painter& painter, const Rect& region) const;
    void switchMask(Painter& painter, int from, int to) const;

    Stage& _stage;
    Rect _screen;
    std::vector<Item> _items;
    std::vector<Item> _previousItems;
    std::vector<Mask> _masks;
    std::vector<Mask> _previousMasks;
    std::uint64_t _stageStamp = 0;
};

} // namespace brelvan
