#include "platform/qt/Rasterize.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>

namespace brelvan {

namespace {

constexpr qsizetype BYTES_PER_BAND = 1 << 17;
constexpr qsizetype MAX_BANDS = 4;

bool isOpaque(const QImage& image) {
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(first, first + image.sizeInBytes() / sizeof(QRgb),
                       [](QRgb pixel) { return qAlpha(pixel) == 0xFF; });
}

} // namespace

QImage rasterize(const QRect& pixels, const Matrix& transform, const Draw& draw, DrawOn where) {
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    uchar* const bits = image.bits();
    const auto drawRows = [&](int first, int end) {
        QImage band(bits + first * image.bytesPerLine(), image.width(), end - first, image.format());
        band.fill(Qt::transparent);
        QPainter painter(&band);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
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
        QSemaphore done;
        for (int band = 0; band < bands; ++band) {
            QThreadPool::globalInstance()->start([&, band] {
                drawRows(image.height() * band / bands, image.height() * (band + 1) / bands);
                done.release();
            });
        }
        done.acquire(bands);
    }

    if (isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace brelvan
