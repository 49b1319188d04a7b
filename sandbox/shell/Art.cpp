/*
 * Renders an SVG resource into PNG bytes at its default size and keeps the result by name for
 * later calls.
 */
#include "sandbox/shell/Art.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <map>

namespace brelvan::sandbox {

namespace {

std::string paint(const std::string& drawing) {
    QSvgRenderer renderer(QString::fromStdString(":/sandbox/art/" + drawing + ".svg"));
    if (!renderer.isValid())
        return "";
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data().toStdString();
}

} // namespace

std::string paintDrawing(const std::string& drawing) {
    static std::map<std::string, std::string> painted;
    std::string& png = painted[drawing];
    // Empty text also marks a drawing that failed, which is tried again at the next call.
    if (png.empty())
        png = paint(drawing);
    return png;
}

} // namespace brelvan::sandbox
