/*
 * Turns drawing calls into copies of kept pixel images. A drawing method writes its content and
 * scale into `_key`, looks that up in the cache, and on a miss renders a raster, stores it and
 * copies it through `_painter`, limited to `_clip`. Plain upright boxes are filled directly
 * instead. Masks form a stack: each narrows the clip, and a round or turned one points `_painter`
 * at a layer until its end. Since `_key` is shared, no other key may be made between a lookup and
 * the storing of its raster.
 */
#include "platform/qt/QtPainter.h"

#include "platform/core/Strings.h"
#include "platform/qt/QtPictureDecoder.h"
#include "platform/qt/QtTextShaper.h"
#include "platform/qt/StyledBox.h"

#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace brelvan {

namespace {

/// The cache holds the backgrounds of two screens and all the small things on both, with a little room to spare.
constexpr double CACHED_SCREENS = 2.4;
constexpr qsizetype MIN_CACHE_BYTES = 8 << 20;
/// Something this much larger than the screen is drawn directly.
constexpr double MAX_RASTER_SCREENS = 1.6;
constexpr int BYTES_PER_PIXEL = 4;
/// In pixels: the piece of a wide box that is kept, and repeated between its ends.
constexpr int BOX_TILE_WIDTH = 64;
// That is 384 pixels on the screen; a box up to this width is kept whole.
constexpr int WIDE_BOX_WIDTH = 6 * BOX_TILE_WIDTH;
/// Qt does a fill of this many rows itself. Waiting for its thread pool would take longer than masking an avatar does.
constexpr int UNSHARED_FILL_ROWS = 64;
/// The largest layer that is kept for the next mask.
constexpr qsizetype MAX_KEPT_LAYER_PIXELS = 512 * 512;
/// Transforms that differ by less than one part in this many share their rasters.
constexpr double TRANSFORM_STEPS = 8192;

// Halves go up for negative numbers too: 2.5 gives 3 and -2.5 gives -2, so a shift by whole pixels
// never changes how something rounds. The clamp keeps the cast within an int, and NaN, which it
// would let through, becomes 0.
int toPixel(double coordinate) {
    constexpr double FAR_AWAY = 1e7;
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::floor(std::clamp(coordinate, -FAR_AWAY, FAR_AWAY) + 0.5));
}

// The edges are rounded, not the size, so rectangles that share an edge meet without a gap or an
// overlap. QRect counts its second corner as inside, hence the -1: from 0.4 to 10.6 covers the
// pixels 0 to 10.
QRect toPixels(const Rect& rect) {
    return {QPoint(toPixel(rect.x), toPixel(rect.y)), QPoint(toPixel(rect.right()) - 1, toPixel(rect.bottom()) - 1)};
}

// The closing zero keeps neighbouring texts apart: "ab" and "c" give another key than "a" and
// "bc".
void appendToKey(std::string& key, std::string_view text) {
    key += text;
    key += '\0';
}

template <typename Number>
requires std::is_arithmetic_v<Number>
void appendToKey(std::string& key, Number number) {
    // The raw bytes have a fixed length for each type, so numbers need no separator.
    key.append(reinterpret_cast<const char*>(&number), sizeof number);
}

} // namespace

void QtPainter::begin(QPaintDevice& target) {
    _screenSize = QSize(target.width(), target.height());
    const double screenBytes = static_cast<double>(target.width()) * target.height() * BYTES_PER_PIXEL;
    // A target of 1920 by 1080 takes 8,294,400 bytes, which makes a capacity of about 19.9
    // million; a small window still gets the minimum.
    _cache.setCapacity(std::max(MIN_CACHE_BYTES, static_cast<qsizetype>(screenBytes * CACHED_SCREENS)));
    _screenPainter.begin(&target);
    // Qt scales by the pixel ratio on its own. The inverse cancels that, so at a ratio of 2 one
    // unit is again one pixel of the target.
    _screenPainter.scale(1 / target.devicePixelRatio(), 1 / target.devicePixelRatio());
}

void QtPainter::end() {
    _screenPainter.end();
}

void QtPainter::beginRegion(const Rect& region) {
    _clip = toPixels(region);
}

void QtPainter::endRegion() {
    // The default rectangle is empty, so nothing is copied until the next region begins.
    _clip = {};
}

// Saves the clip and painter in force, to be restored by the matching `endMask`. An upright mask
// without a radius needs no more than the narrower clip.
void QtPainter::beginMask(const Rect& rect, double radius) {
    auto mask = std::make_unique<Mask>(Mask{_clip, _painter, fitted(rect), {0, 0, rect.width, rect.height}, radius});
    const Rect bounds = mask->transform.map(mask->rect);
    // A fitted upright mask has its edges on whole pixels already. A turned one is rounded
    // outwards, to keep the pixels its edges cover in part; the stencil later cuts the exact
    // shape.
    _clip &= toPixels(_transform.isAxisAligned() ? bounds : bounds.roundedOut());

    // With an empty clip no layer is made, and `endMask` then only restores the outer state.
    if ((radius > 0 || !_transform.isAxisAligned()) && !_clip.isEmpty()) {
        // The mask is not on the stack yet, so the stack's size is its depth, and nested masks get
        // separate layers.
        mask->layer = &layerFor(*mask, _masks.size());
        mask->layerPainter = std::make_unique<QPainter>(mask->layer);
        _painter = mask->layerPainter.get();
        // A kept layer still holds the pixels of an earlier mask. Source mode replaces them with
        // transparency, whereas painting transparency over them would change nothing.
        _painter->setCompositionMode(QPainter::CompositionMode_Source);
        _painter->fillRect(QRect(QPoint(), _clip.size()), Qt::transparent);
        _painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The layer's first pixel stands for the clip's top left. This shift lets the drawing
        // methods go on using screen coordinates.
        _painter->translate(-_clip.topLeft());
    }
    _masks.push_back(std::move(mask));
}

QImage& QtPainter::layerFor(Mask& mask, std::size_t depth) {
    // Growing a deque at its end leaves its elements in place, so the layer pointers of outer
    // masks stay valid.
    if (_keptLayers.size() <= depth)
        _keptLayers.resize(depth + 1);
    QImage& kept = _keptLayers[depth];
    // A kept layer only grows, each side by itself: 300 by 100 followed by a clip of 100 by 300
    // makes 300 by 300. If the grown size passes the limit, the mask gets a layer of its own and
    // the kept one stays as it was.
    const QSize size = kept.size().expandedTo(_clip.size());
    if (static_cast<qsizetype>(size.width()) * size.height() > MAX_KEPT_LAYER_PIXELS) {
        mask.ownLayer = QImage(_clip.size(), QImage::Format_ARGB32_Premultiplied);
        return mask.ownLayer;
    }
    if (size != kept.size())
        kept = QImage(size, QImage::Format_ARGB32_Premultiplied);
    return kept;
}

void QtPainter::endMask() {
    const std::unique_ptr<Mask> mask = std::move(_masks.back());
    _masks.pop_back();

    if (mask->layerPainter) {
        // The stencil covers the part of the layer in use, and wipes it wherever it is transparent itself.
        const double alpha = std::exchange(_alpha, 1);
        _painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        const QRect layerClip = _clip;
        // `copy` obeys `_clip`, so narrowing that picks the strip: 150 rows are done as 64, 64 and
        // 22.
        for (int top = layerClip.top(); top <= layerClip.bottom(); top += UNSHARED_FILL_ROWS) {
            _clip = layerClip & QRect(layerClip.left(), top, layerClip.width(), UNSHARED_FILL_ROWS);
            drawStencil(*mask);
        }
        _clip = layerClip;
        _alpha = alpha;
        // The layer's painter must finish before the layer is read as an image. From here until
        // the outer painter is restored, `_painter` points to a destroyed object and must not be
        // used.
        mask->layerPainter.reset();
        // Alpha went into each thing as it was drawn on the layer. Applying it here again would
        // turn 0.5 into 0.25.
        mask->outerPainter->setOpacity(1);
        mask->outerPainter->drawImage(_clip.topLeft(), *mask->layer, QRect(QPoint(), _clip.size()));
    }
    _painter = mask->outerPainter;
    _clip = mask->outerClip;
}

// Uses the transform saved when the mask began, since the current one may have changed meanwhile.
// Only the shape's opacity matters to the composition mode, not its colour.
void QtPainter::drawStencil(const Mask& mask) {
    makeKey(mask.transform, "mask", mask.rect.width, mask.rect.height, mask.radius);
    if (!copyCached(mask.transform)) {
        drawAndCache(mask.transform, mask.rect, [&mask](QPainter& painter) {
            drawStyledBox(painter, {0, 0, mask.rect.width, mask.rect.height},
                          BoxStyle::solid(Color::fromRgb(0), mask.radius));
        });
    }
}

void QtPainter::drawBox(const Rect& rect, const BoxStyle& style) {
    if (rect.isEmpty())
        return;
    const Matrix placement = fitted(rect);
    const Rect box{0, 0, rect.width, rect.height};
    const bool isPlain =
        style.radius == 0 && style.top == style.bottom && !style.stroke.isVisible() && !style.shadow.isVisible();
    // One colour in an upright rectangle is filled straight away, which takes no room in the
    // cache.
    if (isPlain && placement.isAxisAligned()) {
        _painter->setOpacity(_alpha);
        _painter->fillRect(toPixels(placement.map(box)) & _clip, QColor::fromRgba(style.top.argb));
        return;
    }

    // A mirrored box has a negative factor here and is therefore drawn whole.
    if (placement.isAxisAligned() && placement.a * rect.width > WIDE_BOX_WIDTH)
        drawTiledBox(placement, box, style);
    else
        drawWholeBox(placement, box, style);
}

void QtPainter::drawWholeBox(const Matrix& placement, const Rect& box, const BoxStyle& style) {
    makeKey(placement, "box", box.width, box.height, style.top.argb, style.bottom.argb, style.stroke.argb,
            style.strokeWidth, style.radius, style.shadow.argb, style.shadowSize, style.shadowOffset);
    if (!copyCached(placement)) {
        // The extent includes the shadow, while the origin stays at the box's corner; the raster's
        // offset is then negative where the shadow sticks out.
        drawAndCache(placement, box.grown(style.shadowReach()), [&](QPainter& painter) {
            drawStyledBox(painter, {0, 0, box.width, box.height}, style);
        });
    }
}

// Lays copies of one narrow raster side by side, each showing only its own columns, so a
// translucent box does not darken where copies overlap. At scale 1, a width of 1000 with a radius
// of 10 and a stroke of 1 gives ends of 13 and a narrow box of 90. Copies step by 64 pixels, and
// the last is pulled back to 910 so that its right end meets the box's.
void QtPainter::drawTiledBox(const Matrix& placement, const Rect& box, const BoxStyle& style) {
    const int width = toPixel(placement.a * box.width);
    const int endWidth = toPixel(placement.a * (style.radius + style.strokeWidth)) + 2;
    const int narrowWidth = std::min(width, 2 * endWidth + BOX_TILE_WIDTH);
    // Divided by the scale, so that the narrow box is again a whole number of pixels wide once
    // placed. Boxes of any greater width with the same height and style then share its raster.
    const Rect narrowBox{0, 0, narrowWidth / placement.a, box.height};
    const QRect wholeClip = _clip;

    Matrix tile = placement;
    int left = wholeClip.left();
    for (int shift = 0; left <= wholeClip.right(); shift += BOX_TILE_WIDTH) {
        const bool isLast = shift >= width - narrowWidth;
        tile.tx = placement.tx + std::min(shift, width - narrowWidth);
        const int right = isLast ? wholeClip.right() : toPixel(tile.tx) + endWidth + BOX_TILE_WIDTH - 1;
        // This copy lies wholly to the left of the clip.
        if (right < left)
            continue;
        _clip.setLeft(left);
        _clip.setRight(std::min(right, wholeClip.right()));
        drawWholeBox(tile, narrowBox, style);
        left = right + 1;
    }
    _clip = wholeClip;
}

void QtPainter::drawArt(const Rect& rect, const Art& art) {
    const Matrix placement = fitted(rect);
    // The key holds the id and not the SVG text, so one id must stand for one drawing.
    makeKey(placement, "art", rect.width, rect.height, art.id);
    if (copyCached(placement))
        return;
    const auto draw = [&](QPainter& painter) {
        QSvgRenderer(QByteArray::fromStdString(art.svg)).render(&painter, QRectF(0, 0, rect.width, rect.height));
    };
    // Each thread that meets text would load the fonts anew.
    const DrawOn where = contains(art.svg, "<text") ? DrawOn::ThisThread : DrawOn::ThreadPool;
    drawAndCache(placement, {0, 0, rect.width, rect.height}, draw, where);
}

void QtPainter::drawArc(const ArcStyle& arc) {
    if (arc.sweep == 0 || !arc.color.isVisible())
        return;
    const Matrix placement = _transform;
    makeKey(placement, "arc", arc.radius, arc.startAngle, arc.sweep, arc.width, arc.color.argb);
    if (copyCached(placement))
        return;
    // A placement that passes this test has its pixels computed directly; others go through Qt's
    // painter below.
    if (keepsShape(placement)) {
        renderAndCache(placement, arc.bounds(),
                       [&arc](const QRect& pixels, const Matrix& shape) { return rasterizeArc(pixels, shape, arc); });
        return;
    }
    drawAndCache(placement, arc.bounds(), [&arc](QPainter& painter) {
        // Qt counts angles anticlockwise from three o'clock, in sixteenths of a degree.
        constexpr int STEPS_PER_DEGREE = 16;
        constexpr double TWELVE_O_CLOCK = 90;
        painter.setPen(QPen(QColor::fromRgba(arc.color.argb), arc.width, Qt::SolidLine, Qt::RoundCap));
        const QRectF circle(-arc.radius, -arc.radius, 2 * arc.radius, 2 * arc.radius);
        // A quarter from twelve o'clock, with start 0 and sweep 90, becomes a start of 1440 and a
        // span of -1440, where the minus sign means clockwise.
        painter.drawArc(circle, qRound((TWELVE_O_CLOCK - arc.startAngle) * STEPS_PER_DEGREE),
                        -qRound(arc.sweep * STEPS_PER_DEGREE));
    });
}

void QtPainter::drawPicture(const Rect& rect, const Picture& picture) {
    // The cast is unchecked: this painter takes only pictures of the type that the Qt decoder
    // makes.
    const QImage& image = static_cast<const QtPicture&>(picture).image();
    const Matrix placement = fitted(rect);
    makeKey(placement, "picture", rect.width, rect.height, image.cacheKey());
    if (copyCached(placement))
        return;
    drawAndCache(placement, {0, 0, rect.width, rect.height}, [&](QPainter& painter) {
        // The painter's own scaling skips pixels when it shrinks a picture; QImage averages them.
        const QSize size(toPixel(std::hypot(placement.a, placement.b) * rect.width),
                         toPixel(std::hypot(placement.c, placement.d) * rect.height));
        // The lengths taken with `hypot` hold for a turned picture too. Averaging is used only
        // when both sides shrink.
        const bool isShrunk = !size.isEmpty() && size.width() < image.width() && size.height() < image.height();
        painter.drawImage(QRectF(0, 0, rect.width, rect.height),
                          isShrunk ? image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image);
    });
}

void QtPainter::drawText(Point baseline, std::string_view text, const Font& font, Color color) {
    const Matrix placement = _transform * Matrix{.tx = baseline.x, .ty = baseline.y};
    makeKey(placement, "text", text, font.family, font.size, font.weight, font.isItalic, font.letterSpacing,
            color.argb);
    if (copyCached(placement))
        return;

    const FontMetrics metrics = _shaper.metrics(font);
    // Letters can lean out of their advance, so a fifth of the size is added on either side: 4
    // units at size 20.
    const double overhang = font.size / 5;
    const Rect extent{-overhang, -metrics.ascent, _shaper.advance(text, font) + 2 * overhang,
                      metrics.ascent + metrics.descent};
    drawAndCache(placement, extent, [&](QPainter& painter) {
        // The face always has the reference size, and the painter's scale brings it to the size
        // wanted.
        const double scale = font.size / QtTextShaper::REFERENCE_SIZE;
        painter.scale(scale, scale);
        painter.setFont(_shaper.face(font, text));
        painter.setPen(QColor::fromRgba(color.argb));
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.drawText(QPointF(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });
}

Matrix QtPainter::fitted(const Rect& rect) const {
    Matrix placement = _transform * Matrix{.tx = rect.x, .ty = rect.y};
    // An empty rectangle is left out, as its length would be a divisor of zero. A turned one gets
    // only its origin rounded.
    if (placement.isAxisAligned() && !rect.isEmpty()) {
        // The size is rounded apart from the position, so that a thing keeps its raster while it moves.
        const auto wholePixels = [](double scale, double length) {
            // A length of 50 at scale 1.25 would be 62.5 pixels; it becomes 63, a scale of 1.26.
            // The result is at least one pixel, and the sign keeps a mirrored thing mirrored.
            return std::copysign(std::max(1, toPixel(std::abs(scale) * length)), scale) / length;
        };
        placement.a = wholePixels(placement.a, rect.width);
        placement.d = wholePixels(placement.d, rect.height);
    }
    placement.tx = toPixel(placement.tx);
    placement.ty = toPixel(placement.ty);
    return placement;
}

template <typename... Parts>
void QtPainter::makeKey(const Matrix& placement, const Parts&... parts) {
    // The position stays out of the key, so a moving thing finds its raster again. The first part
    // names the kind, which keeps a box and a picture of equal numbers apart.
    _key.clear();
    (appendToKey(_key, parts), ...);
    for (const double factor : {placement.a, placement.b, placement.c, placement.d})
        appendToKey(_key, toPixel(factor * TRANSFORM_STEPS));
}

bool QtPainter::copyCached(const Matrix& placement) {
    const Raster* raster = _cache.find(_key);
    if (raster)
        copy(*raster, placement);
    return raster != nullptr;
}

void QtPainter::drawAndCache(const Matrix& placement, const Rect& extent, const Draw& draw, DrawOn where) {
    renderAndCache(placement, extent,
                   [&](const QRect& pixels, const Matrix& shape) { return rasterize(pixels, shape, draw, where); });
}

void QtPainter::renderAndCache(const Matrix& placement, const Rect& extent, const Render& render) {
    constexpr double ROUNDING_NOISE = 1e-6;
    const Matrix shape{placement.a, placement.b, placement.c, placement.d};
    // Rounding outwards would turn an edge at 100.0000001 into 101 and add an empty column, so the
    // extent is first shrunk by a hair.
    QRect pixels = toPixels(shape.map(extent).grown(-ROUNDING_NOISE).roundedOut());

    const double screenArea = static_cast<double>(_screenSize.width()) * _screenSize.height();
    const bool isTooBig = static_cast<double>(pixels.width()) * pixels.height() > screenArea * MAX_RASTER_SCREENS;
    // Only the visible part is rendered, with the clip moved into the raster's own coordinates,
    // which have no position.
    if (isTooBig)
        pixels &= _clip.translated(-toPixel(placement.tx), -toPixel(placement.ty));
    if (pixels.isEmpty())
        return;

    Raster raster{render(pixels, shape), pixels.topLeft()};
    // A raster cut to the clip must not be kept, because the key does not say which part it shows.
    copy(isTooBig ? raster : _cache.add(_key, std::move(raster)), placement);
}

void QtPainter::copy(const Raster& raster, const Matrix& placement) {
    const QPoint corner = QPoint(toPixel(placement.tx), toPixel(placement.ty)) + raster.offset;
    const QRect shown = QRect(corner, raster.image.size()) & _clip;
    if (shown.isEmpty())
        return;
    _painter->setOpacity(_alpha);
    // The source part is the shown part relative to the raster's corner: a raster at 10 under a
    // clip from 30 is read from its column 20.
    _painter->drawImage(shown.topLeft(), raster.image, shown.translated(-corner));
}

} // namespace brelvan
