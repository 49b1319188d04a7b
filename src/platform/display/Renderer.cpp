#include "platform/display/Renderer.h"

#include "platform/device/Painter.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace brelvan {

namespace {

/// Painters move what they draw to whole pixels, and smooth its edges.
constexpr double PIXEL_MARGIN = 2;
/// Painting a region costs about as much as this many more pixels do.
constexpr double REGION_OVERHEAD = 64 * 64;
constexpr std::size_t MAX_REGIONS = 24;

/// Adds the rectangle, merged with every region that overlaps it or is cheaper painted together with it.
void addRegion(std::vector<Rect>& regions, Rect rect) {
    const auto isWorthMerging = [&](const Rect& region) {
        return regions.size() >= MAX_REGIONS || region.intersects(rect) ||
               region.united(rect).area() <= region.area() + rect.area() + REGION_OVERHEAD;
    };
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

    _screen = screen;
    _stage._needsPainting = false;
    _items.swap(_previousItems);
    _items.clear();
    _masks.clear();
    list(_stage, {.clip = screen});
    return isAllNew ? std::vector{screen} : differences();
}

void Renderer::list(const DisplayObject& object, Context context) {
    context.alpha *= std::min(object.alpha(), 1.0);
    if (!object.isPresent() || object._maskedCount > 0 || context.alpha <= 0)
        return;
    context.transform = context.transform * object.transform();

    if (const auto& mask = object.mask()) {
        _masks.push_back({object.maskTransform(), mask->localBounds(), mask->cornerRadius(), context.mask});
        context.mask = static_cast<int>(_masks.size()) - 1;
        context.clip = context.clip.intersected(_masks.back().transform.map(_masks.back().rect));
        if (context.clip.isEmpty())
            return;
    }

    if (const DisplayContainer* container = object.asContainer()) {
        for (const auto& child : container->children())
            list(*child, context);
        return;
    }

    const Rect painted = context.transform.map(object.paintBounds());
    if (painted.isEmpty() || !painted.intersects(context.clip))
        return;
    const Rect bounds = painted.intersected(context.clip).grown(PIXEL_MARGIN).roundedOut().intersected(_screen);
    _items.push_back({&object, object._revision, object._sceneIndex, context, bounds});
    object._sceneIndex = _items.size() - 1;
}

std::vector<Rect> Renderer::differences() const {
    std::vector<Rect> regions;
    std::vector<bool> isKept(_previousItems.size());
    // Items that stay must also stay in their order; one that has sunk below another is painted again.
    std::size_t lowestInOrder = 0;

    for (const Item& item : _items) {
        const std::size_t index = item.previousIndex;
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
        switchMask(painter, mask, item.context.mask);
        mask = item.context.mask;
        painter.setTransform(item.context.transform);
        painter.setAlpha(item.context.alpha);
        item.object->paint(painter);
    }
    switchMask(painter, mask, NO_MASK);
}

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
