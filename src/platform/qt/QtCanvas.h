#pragma once

#include "platform/display/Renderer.h"
#include "platform/qt/QtPainter.h"

namespace brelvan {

/// A screen in memory: the stage's picture, for those who have no window.
class QtCanvas {
public:
    QtCanvas(Stage& stage, QtTextShaper& shaper) : _stage(stage), _renderer(stage), _painter(shaper) {}

    /// Brings the picture up to date, and gives the regions that were painted for it.
    std::vector<Rect> paintChanges();
    void paintAll();

    const QImage& image() const { return _image; }

private:
    Stage& _stage;
    Renderer _renderer;
    QtPainter _painter;
    QImage _image;
};

} // namespace brelvan
