/*
 * Picks a format by the first bytes, checks the size, and only then decodes into the pixel format
 * that the painter's layers use.
 */
#include "platform/qt/QtPictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace brelvan {

namespace {

/// Left to choose, Qt would also read SVG, which can pull in local files.
const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

} // namespace

std::shared_ptr<const Picture> QtPictureDecoder::decode(std::string_view bytes) {
    const char* format = formatOf(bytes);
    if (!format)
        return nullptr;

    // The bytes are borrowed, not copied, so they must last until the read below is done.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // A size that the reader cannot tell is empty as well, and so refused.
    if (size.isEmpty() || size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        return nullptr;

    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<QtPicture>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace brelvan
