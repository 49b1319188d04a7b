#include "platform/qt/QtWindow.h"

#include "platform/display/Stage.h"
#include "platform/qt/QtHost.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace brelvan {

namespace {

/// The window's own coordinates of everything that the rectangles of pixels touch.
QRegion logicalRegion(const std::vector<Rect>& rects, double ratio) {
    QRegion region;
    for (const Rect& rect : rects)
        region += QRectF(rect.x / ratio, rect.y / ratio, rect.width / ratio, rect.height / ratio).toAlignedRect();
    return region;
}

/// Sent through the X connection, a rectangle narrower than the window is first copied whole into a buffer that the
/// window system keeps at the largest size it has ever needed: a change across most of the table would hold on to
/// another screenful of memory for good. Flushed in bands of at most this many bytes, a large change keeps it small.
constexpr double MOST_BYTES_IN_A_BAND = 256 * 1024;

void flushInBands(QBackingStore& backingStore, const QRegion& region, double ratio) {
    const int windowWidth = backingStore.size().width();
    QRegion whole;
    for (const QRect& rect : region) {
        const double bytesPerRow = rect.width() * ratio * ratio * 4;
        const int rowsInABand = std::max(1, static_cast<int>(MOST_BYTES_IN_A_BAND / bytesPerRow));
        if (rect.width() >= windowWidth || rect.height() <= rowsInABand) {
            whole += rect;
            continue;
        }
        for (int top = rect.top(); top <= rect.bottom(); top += rowsInABand)
            backingStore.flush(QRect(rect.left(), top, rect.width(), std::min(rowsInABand, rect.bottom() + 1 - top)));
    }
    if (!whole.isEmpty())
        backingStore.flush(whole);
}

} // namespace

ScreenSize QtWindow::screenSizeFor(const CommandLine& options) {
    if (options.size && !options.isFullScreen)
        return *options.size;
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const ScreenSize design;
    const QSize logical = options.isFullScreen ? screen.size() : QSize(design.width, design.height);
    const QSize pixels = logical * screen.devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

QtWindow::QtWindow(QtHost& host, bool isFullScreen)
    : _stage(host.runtime().stage()), _renderer(_stage), _painter(host.textShaper()), _input(*this, host.runtime()) {
    _subscriptions.add(host.loop().updatedSignal(), this, &QtWindow::afterUpdate);
    resize(QSize(_stage.stageWidth(), _stage.stageHeight()) / devicePixelRatio());
    if (isFullScreen) {
        showFullScreen();
    } else {
        setMinimumSize(size());
        setMaximumSize(size());
        showNormal();
    }
}

bool QtWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
        _renderer.invalidateAll();
        paint();
        return true;
    case QEvent::UpdateRequest: paint(); return true;
    default: return _input.handle(*event) || QWindow::event(event);
    }
}

void QtWindow::afterUpdate() {
    if (_stage.needsPainting())
        paint();
}

void QtWindow::fitStage() {
    const QSize pixels = size() * devicePixelRatio();
    if (_backingStore.size() == size() && pixels == QSize(_stage.stageWidth(), _stage.stageHeight()))
        return;
    _backingStore.resize(size());
    _stage.resize(pixels.width(), pixels.height());
    _renderer.invalidateAll();
}

void QtWindow::paint() {
    if (!isExposed())
        return;
    fitStage();
    const std::vector<Rect> changes = _renderer.collectChanges();
    if (changes.empty())
        return;

    const QRegion region = logicalRegion(changes, devicePixelRatio());
    _backingStore.beginPaint(region);
    _painter.begin(*_backingStore.paintDevice());
    _renderer.paint(_painter, changes);
    _painter.end();
    _backingStore.endPaint();
    flushInBands(_backingStore, region, devicePixelRatio());
    _input.followStage(changes);
}

} // namespace brelvan
