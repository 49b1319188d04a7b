#pragma once

#include "platform/device/Painter.h"
#include "platform/qt/RasterCache.h"
#include "platform/qt/Rasterize.h"

#include <QPainter>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace brelvan {

class QtTextShaper;

/// Paints with Qt's raster engine. Everything is drawn once at the size and angle it has on the screen, kept, and from
/// then on copied to whole pixels, which is both the sharpest and by far the fastest way.
class QtPainter : public Painter {
public:
    explicit QtPainter(QtTextShaper& shaper) : _shaper(shaper) {}

    /// Painting happens between these two. The target is addressed in its own pixels, whatever its pixel ratio.
    void begin(QPaintDevice& target);
    void end();

    void beginRegion(const Rect& region) override;
    void endRegion() override;
    void setTransform(const Matrix& toScreen) override { _transform = toScreen; }
    void setAlpha(double alpha) override { _alpha = alpha; }
    void beginMask(const Rect& rect, double radius) override;
    void endMask() override;

    void drawBox(const Rect& rect, const BoxStyle& style) override;
    void drawArt(const Rect& rect, const Art& art) override;
    void drawArc(const ArcStyle& arc) override;
    void drawPicture(const Rect& rect, const Picture& picture) override;
    void drawText(Point baseline, std::string_view text, const Font& font, Color color) override;

private:
    /// A mask in force. One that is no upright rectangle collects what is drawn in a layer of its own.
    struct Mask {
        QRect outerClip;
        QPainter* outerPainter;
        Matrix transform;
        Rect rect;
        double radius;
        /// Its top left part, as large as the clip, is in use.
        QImage* layer = nullptr;
        QImage ownLayer;
        std::unique_ptr<QPainter> layerPainter;
    };

    /// The current transform, nudged so that the rectangle's edges fall on whole pixels, with its origin at the
    /// rectangle's top left.
    Matrix fitted(const Rect& rect) const;

    /// A layer for a mask at that depth. A small one is kept for the next mask there, together with the paint engine
    /// that Qt keeps with it, since a round avatar is masked at nearly every step of its turn ring.
    QImage& layerFor(Mask& mask, std::size_t depth);
    void drawStencil(const Mask& mask);
    void drawWholeBox(const Matrix& placement, const Rect& box, const BoxStyle& style);
    /// A box looks the same all the way between its corners, so a wide one is put together from a narrow one. That
    /// keeps a large panel from pushing a screen's background out of the cache.
    void drawTiledBox(const Matrix& placement, const Rect& box, const BoxStyle& style);
    template <typename... Parts>
    void makeKey(const Matrix& placement, const Parts&... parts);
    /// Copies the raster of the current key to the screen; false when there is none yet.
    bool copyCached(const Matrix& placement);
    /// Draws what lies within `extent` of the placement's coordinates, and keeps it under the current key.
    void drawAndCache(const Matrix& placement, const Rect& extent, const Draw& draw, DrawOn where = DrawOn::ThisThread);
    using Render = std::function<QImage(const QRect& pixels, const Matrix& shape)>;
    /// The same for a picture that is made, not drawn: `render` gives those pixels of it under the shape.
    void renderAndCache(const Matrix& placement, const Rect& extent, const Render& render);
    void copy(const Raster& raster, const Matrix& placement);

    QtTextShaper& _shaper;
    RasterCache _cache;
    std::string _key;
    QPainter _screenPainter;
    QPainter* _painter = &_screenPainter;
    QSize _screenSize;
    QRect _clip;
    std::vector<std::unique_ptr<Mask>> _masks;
    std::deque<QImage> _keptLayers;
    Matrix _transform;
    double _alpha = 1;
};

} // namespace brelvan
