/*
 * Makes pictures of a given rectangle of pixels in two ways. `rasterize` runs any drawing through
 * a painter, whole or in bands that write to one shared image, while `rasterizeArc` works out each
 * pixel from its distance to the arc's line. `keepsShape` tells whether a transform suits the
 * second way, which measures scale along one axis only.
 */
#include "platform/qt/Rasterize.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brelvan {

namespace {

constexpr qsizetype BYTES_PER_BAND = 1 << 17;
constexpr qsizetype MAX_BANDS = 4;

// Rows of 32-bit pixels have no padding, so the whole image can be read as one array.
bool isOpaque(const QImage& image) {
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(first, first + image.sizeInBytes() / sizeof(QRgb),
                       [](QRgb pixel) { return qAlpha(pixel) == 0xFF; });
}

// Zero degrees points up and angles grow clockwise, as y grows downwards: 90 degrees gives (1, 0).
Point direction(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::sin(radians), -std::cos(radians)};
}

/// Positive when `to` lies clockwise of `from` on the screen, by less than half a turn.
double cross(Point from, Point to) {
    return from.x * to.y - from.y * to.x;
}

double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

} // namespace

QImage rasterize(const QRect& pixels, const Matrix& transform, const Draw& draw, DrawOn where) {
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    // Taken once, before any task starts. Each band wraps its own rows of this memory, so no two
    // tasks write to the same bytes.
    uchar* const bits = image.bits();
    const auto drawRows = [&](int first, int end) {
        QImage band(bits + first * image.bytesPerLine(), image.width(), end - first, image.format());
        band.fill(Qt::transparent);
        QPainter painter(&band);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // Shifts the drawing so that the band's first row becomes row 0: with a top of 10 and
        // `first` at 50, what the transform puts at y = 60 lands there.
        painter.setTransform({transform.a, transform.b, transform.c, transform.d, transform.tx - pixels.left(),
                              transform.ty - pixels.top() - first});
        draw(painter);
    };

    if (where == DrawOn::ThisThread) {
        drawRows(0, image.height());
    } else {
        // Even one band gains by this. Off the pool, Qt hands every fill of more than a few lines to the pool and
        // waits, and for the hundreds of small shapes of a drawing that costs more than the fills.
        const int bands = static_cast<int>(std::clamp<qsizetype>(image.sizeInBytes() / BYTES_PER_BAND, 1, MAX_BANDS));
        // The tasks refer to locals of this call, so it must not return before every band has
        // released the semaphore.
        QSemaphore done;
        for (int band = 0; band < bands; ++band) {
            QThreadPool::globalInstance()->start([&, band] {
                // Neighbouring bands compute the same boundary, so no row is missed or drawn
                // twice: 10 rows in 3 bands are 0 to 2, 3 to 5 and 6 to 9.
                drawRows(image.height() * band / bands, image.height() * (band + 1) / bands);
                done.release();
            });
        }
        done.acquire(bands);
    }

    // At full alpha, premultiplied pixels have the same bits in both formats, so changing the
    // label is enough.
    if (isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

bool keepsShape(const Matrix& transform) {
    constexpr double TOLERANCE = 1e-9;
    // These are the squared lengths of the transformed unit axes, and `skew` is their dot product.
    // Scaling by 2 and 3 gives 4 and 9 and fails; a quarter turn at scale 2 gives 4, 4 and 0 and
    // passes. The tolerance is relative, so the scale itself does not matter.
    const double across = transform.a * transform.a + transform.b * transform.b;
    const double down = transform.c * transform.c + transform.d * transform.d;
    const double skew = transform.a * transform.c + transform.b * transform.d;
    return across > 0 && std::abs(across - down) <= TOLERANCE * across && std::abs(skew) <= TOLERANCE * across;
}

QImage rasterizeArc(const QRect& pixels, const Matrix& transform, const ArcStyle& arc) {
    constexpr double HALF_TURN = 180;
    constexpr double WHOLE_TURN = 360;
    const Matrix toArc = transform.inverted();
    const double pixelsPerUnit = length(transform.a, transform.b);
    const double span = std::min(std::abs(arc.sweep), WHOLE_TURN);
    // A negative sweep becomes the same arc run forwards: from 90 by -60 is from 30 to 90.
    const Point first = direction(std::min(arc.startAngle, arc.startAngle + arc.sweep));
    const Point last = direction(std::min(arc.startAngle, arc.startAngle + arc.sweep) + span);
    const auto isAlongArc = [&](Point point) {
        if (span >= WHOLE_TURN)
            return true;
        if (span <= HALF_TURN)
            return cross(first, point) >= 0 && cross(point, last) >= 0;
        // `cross` only tells sides apart within half a turn, so for a long arc the gap is tested
        // instead. A sweep of 270 from 0 leaves the gap from 270 to 360, and a point at 315 is off
        // the arc.
        return !(cross(last, point) > 0 && cross(point, first) > 0);
    };
    const auto distanceFromLine = [&](Point point) {
        if (isAlongArc(point))
            return std::abs(length(point.x, point.y) - arc.radius);
        // Off the ends, the nearer end's round cap is the nearest part of the outline.
        return std::min(length(point.x - arc.radius * first.x, point.y - arc.radius * first.y),
                        length(point.x - arc.radius * last.x, point.y - arc.radius * last.y));
    };

    // Beyond these distances from the centre, in pixels, a pixel is clear of the line, round ends included.
    const double outerReach = (arc.radius + arc.width / 2) * pixelsPerUnit + 1;
    const double innerReach = std::max(0.0, (arc.radius - arc.width / 2) * pixelsPerUnit - 1);
    const QRgb color = arc.color.argb;
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < image.height(); ++row) {
        auto* const line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const double y = pixels.top() + row + 0.5;
        for (int column = 0; column < image.width(); ++column) {
            const double x = pixels.left() + column + 0.5;
            // Measured from the origin of the pixel coordinates, so the transform must leave the
            // arc's centre there, without a translation.
            const double reach = x * x + y * y;
            if (reach > outerReach * outerReach || reach < innerReach * innerReach) {
                // The image starts uninitialised, so skipped pixels must be written too.
                line[column] = 0;
                continue;
            }
            // Half a pixel is added so that a centre right on the outline is half covered. With
            // radius 10, width 4 and scale 2, a point 11.9 from the centre gets (2 - 1.9) * 2 +
            // 0.5 = 0.7.
            const double inside = (arc.width / 2 - distanceFromLine(toArc.map(Point{x, y}))) * pixelsPerUnit + 0.5;
            const int alpha = qRound(qAlpha(color) * std::clamp(inside, 0.0, 1.0));
            line[column] = qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), alpha));
        }
    }
    return image;
}

} // namespace brelvan
