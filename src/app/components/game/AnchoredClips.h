#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace brelvan {

/// Clips that follow one edge of a resizeable application, each from the place where it was drawn.
class AnchoredClips {
public:
    /// A missing clip is left out.
    void add(const std::shared_ptr<DisplayObject>& view) {
        if (view)
            _clips.push_back({.view = view, .initialX = view->x()});
    }

    void clear() { _clips.clear(); }

    void shift(double distance) const {
        for (const Clip& clip : _clips)
            clip.view->setX(clip.initialX + distance);
    }

private:
    struct Clip {
        std::shared_ptr<DisplayObject> view;
        double initialX = 0;
    };

    std::vector<Clip> _clips;
};

} // namespace brelvan
