/*
 * Keeps the current and the previous flat list of what is drawn, and turns their differences into
 * regions to paint. collectChanges swaps the lists and walks the stage through list, which copies
 * a branch's old entries with keep or builds new ones with listAnew; differences then compares
 * both. Stamps tie the offsets stored in an object to one listing of its parent, so its old
 * entries are found without a search. paint reads the current list, so collectChanges has to run
 * first.
 */
#include "platform/display/Renderer.h"

#include "platform/device/Painter.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <utility>

namespace brelvan {

namespace {

/// Painters move what they draw to whole pixels, and smooth its edges.
constexpr double PIXEL_MARGIN = 2;
/// Painting a region costs about as much as this many more pixels do.
constexpr double REGION_OVERHEAD = 64 * 64;
constexpr std::size_t MAX_REGIONS = 24;
constexpr std::size_t NO_INDEX = SIZE_MAX;
/// The stamp of no listing.
constexpr std::uint64_t NOT_LISTED = 0;

/// Unique among all renderers, so that one never takes another's listing for its own.
std::uint64_t nextStamp() {
    static std::uint64_t last = NOT_LISTED;
    return ++last;
}

/// Adds the rectangle, merged with every region that overlaps it or is cheaper painted together with it.
void addRegion(std::vector<Rect>& regions, Rect rect) {
    // Two 10 by 10 boxes whose union is 100 by 40 are merged, as 4000 is not more than 100 + 100 +
    // 4096. Once there are MAX_REGIONS regions each of them qualifies, so one is absorbed and the
    // list never grows past that number.
    const auto isWorthMerging = [&](const Rect& region) {
        return regions.size() >= MAX_REGIONS || region.intersects(rect) ||
               region.united(rect).area() <= region.area() + rect.area() + REGION_OVERHEAD;
    };
    // A merged rectangle is larger and may now reach regions that were passed over, so the search
    // starts again.
    for (auto found = std::ranges::find_if(regions, isWorthMerging); found != regions.end();
         found = std::ranges::find_if(regions, isWorthMerging)) {
        rect = rect.united(*found);
        regions.erase(found);
    }
    regions.push_back(rect);
}

} // namespace

std::vector<Rect> Renderer::collectChanges() {
    const Rect screen{0, 0, static_cast<double>(_stage.stageWidth()), static_cast<double>(_stage.stageHeight())};
    const bool isAllNew = screen != _screen;
    if (!isAllNew && !_stage._needsPainting)
        return {};

    // listAnew cuts item bounds to _screen, so it must hold the new size before the walk.
    _screen = screen;
    _stage._needsPainting = false;
    const bool isWhole = std::exchange(_stage._needsWholeListing, false) || isAllNew;
    _items.swap(_previousItems);
    _items.clear();
    _masks.swap(_previousMasks);
    _masks.clear();

    // The old stage stamp is read here before it is replaced below. With NOT_LISTED instead, no
    // object counts as listed before and everything is built anew.
    const Branch top{.previousItem = 0,
                     .previousMask = 0,
                     .previousStamp = isWhole ? NOT_LISTED : _stageStamp,
                     .item = 0,
                     .mask = 0,
                     .stamp = nextStamp(),
                     .isContextSame = !isWhole};
    _stageStamp = top.stamp;
    list(_stage, {.clip = screen}, top);
    return isAllNew ? std::vector{screen} : differences();
}

void Renderer::list(const DisplayObject& object, const Context& context, const Branch& parent) {
    using Change = DisplayObject::Change;
    DisplayObject::Listing& listing = object._listing;
    // Coming and going is reported to the parent only.
    if (!object.isPresent() || object._maskedCount > 0) {
        listing.parentStamp = NOT_LISTED;
        return;
    }
    // An object and a parent that were both unlisted would agree on NOT_LISTED, hence the first
    // test. A stamp that differs belongs to another listing, for which the stored offsets do not
    // hold.
    const bool wasListed = parent.previousStamp != NOT_LISTED && listing.parentStamp == parent.previousStamp &&
                           parent.previousItem + listing.firstItem + listing.itemCount <= _previousItems.size() &&
                           parent.previousMask + listing.firstMask + listing.maskCount <= _previousMasks.size();
    // Offsets count from the parent's place: with firstItem 3 under a parent that began at 10, the
    // old item is at 13. If the parent was since kept at 7, it is at 10, though the child was
    // never visited.
    Branch branch{.previousItem = parent.previousItem + listing.firstItem,
                  .previousMask = parent.previousMask + listing.firstMask,
                  .previousStamp = wasListed ? listing.stamp : NOT_LISTED,
                  .item = _items.size(),
                  .mask = _masks.size(),
                  .stamp = listing.stamp,
                  .isContextSame = parent.isContextSame && object._change != Change::Itself};

    // keep does not visit children, so a change deeper down is noticed only if it shows in this
    // object's own _change.
    if (wasListed && parent.isContextSame && object._change == Change::None) {
        keep(branch, object, context.mask);
    } else {
        object._change = Change::None;
        branch.stamp = nextStamp();
        if (!listAnew(object, context, branch)) {
            listing.parentStamp = NOT_LISTED;
            return;
        }
    }
    // keep and listAnew read the old counts, so they are replaced only now. A kept branch retains
    // its stamp, which its unvisited children still refer to.
    listing = {.parentStamp = parent.stamp,
               .stamp = branch.stamp,
               .firstItem = branch.item - parent.item,
               .itemCount = _items.size() - branch.item,
               .firstMask = branch.mask - parent.mask,
               .maskCount = _masks.size() - branch.mask};
}

bool Renderer::listAnew(const DisplayObject& object, Context context, const Branch& branch) {
    context.alpha *= std::min(object.alpha(), 1.0);
    if (context.alpha <= 0)
        return false;
    context.transform = context.transform * object.transform();

    if (const auto& mask = object.mask()) {
        _masks.push_back({object.maskTransform(), mask->localBounds(), mask->cornerRadius(), context.mask});
        context.mask = static_cast<int>(_masks.size()) - 1;
        context.clip = context.clip.intersected(_masks.back().transform.map(_masks.back().rect));
        // The mask stays listed, but the children are passed over. They do not get this listing's
        // stamp, so next time they count as new.
        if (context.clip.isEmpty())
            return true;
    }

    if (const DisplayContainer* container = object.asContainer()) {
        for (const auto& child : container->children())
            list(*child, context, branch);
        return true;
    }

    const Rect painted = context.transform.map(object.paintBounds());
    if (painted.isEmpty() || !painted.intersects(context.clip))
        return true;
    // On one axis, 10.3 to 20.6 grows to 8.3 to 22.6 and is rounded out to 8 to 23.
    const Rect bounds = painted.intersected(context.clip).grown(PIXEL_MARGIN).roundedOut().intersected(_screen);
    const bool hadItem = branch.previousStamp != NOT_LISTED && object._listing.itemCount == 1;
    _items.push_back({&object, object._revision, hadItem ? branch.previousItem : NO_INDEX, context, bounds});
    return true;
}

void Renderer::keep(const Branch& branch, const DisplayObject& object, int contextMask) {
    // Mask numbers from inside the branch shift with it: if its masks began at 5 and now begin at
    // 2, 6 becomes 3. A lower number stood for the mask around the branch, which is now
    // contextMask.
    const auto moved = [&](int mask) {
        const auto firstKept = static_cast<int>(branch.previousMask);
        return mask >= firstKept ? mask - firstKept + static_cast<int>(branch.mask) : contextMask;
    };
    for (std::size_t index = branch.previousMask; index < branch.previousMask + object._listing.maskCount; ++index) {
        Mask mask = _previousMasks[index];
        mask.outer = moved(mask.outer);
        _masks.push_back(mask);
    }
    for (std::size_t index = branch.previousItem; index < branch.previousItem + object._listing.itemCount; ++index) {
        Item item = _previousItems[index];
        item.previousIndex = index;
        item.context.mask = moved(item.context.mask);
        _items.push_back(item);
    }
}

std::vector<Rect> Renderer::differences() const {
    std::vector<Rect> regions;
    std::vector<bool> isKept(_previousItems.size());
    // Items that stay must also stay in their order; one that has sunk below another is painted again.
    std::size_t lowestInOrder = 0;

    for (const Item& item : _items) {
        const std::size_t index = item.previousIndex;
        // If A, B, C at 0, 1, 2 are now listed as C, A, B, then C is kept and raises the limit to
        // 3, so A and B are painted again. NO_INDEX fails the size test before it can be used as
        // an index.
        const bool isSame = index >= lowestInOrder && index < _previousItems.size() &&
                            _previousItems[index].revision == item.revision &&
                            _previousItems[index].context == item.context;
        if (isSame) {
            isKept[index] = true;
            lowestInOrder = index + 1;
        } else {
            addRegion(regions, item.bounds);
        }
    }
    // A changed item was added above where it is now; this adds the place it has left.
    for (std::size_t index = 0; index < _previousItems.size(); ++index) {
        if (!isKept[index])
            addRegion(regions, _previousItems[index].bounds);
    }
    return regions;
}

void Renderer::paint(Painter& painter, const std::vector<Rect>& regions) const {
    for (const Rect& region : regions) {
        painter.beginRegion(region);
        paintRegion(painter, region);
        painter.endRegion();
    }
}

void Renderer::paintRegion(Painter& painter, const Rect& region) const {
    painter.setTransform({});
    painter.setAlpha(1);
    painter.drawBox(region, BoxStyle::solid(Stage::BACKGROUND));

    int mask = NO_MASK;
    for (const Item& item : _items) {
        if (!item.bounds.intersects(region))
            continue;
        // Beginning a mask replaces the painter's transform, so the item's own is set after the
        // switch.
        switchMask(painter, mask, item.context.mask);
        mask = item.context.mask;
        painter.setTransform(item.context.transform);
        painter.setAlpha(item.context.alpha);
        item.object->paint(painter);
    }
    switchMask(painter, mask, NO_MASK);
}

// Climbs from the higher number until both are equal. From 1 to 2, both inside 0, it ends 1,
// leaves 0 open and begins 2. NO_MASK is below every index, so both chains end there.
void Renderer::switchMask(Painter& painter, int from, int to) const {
    // A mask is listed after the masks around it, so the higher number is never the outer one.
    if (from > to) {
        painter.endMask();
        switchMask(painter, _masks[from].outer, to);
    } else if (to > from) {
        const Mask& mask = _masks[to];
        switchMask(painter, from, mask.outer);
        painter.setTransform(mask.transform);
        painter.beginMask(mask.rect, mask.radius);
    }
}

} // namespace brelvan
