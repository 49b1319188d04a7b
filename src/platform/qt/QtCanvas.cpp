/*
 * Keeps an image at the stage's size and repaints in it the regions that the renderer reports as
 * changed; a full repaint first invalidates everything, then takes the same path.
 */
#include "platform/qt/QtCanvas.h"

#include "platform/display/Stage.h"

namespace brelvan {

std::vector<Rect> QtCanvas::paintChanges() {
    if (const QSize size(_stage.stageWidth(), _stage.stageHeight()); size != _image.size())
        _image = QImage(size, QImage::Format_RGB32);

    std::vector<Rect> regions = _renderer.collectChanges();
    if (!regions.empty()) {
        _painter.begin(_image);
        _renderer.paint(_painter, regions);
        _painter.end();
    }
    return regions;
}

void QtCanvas::paintAll() {
    _renderer.invalidateAll();
    paintChanges();
}

} // namespace brelvan
