/*
 * Holds a decoded picture as a QImage behind the general picture interface: the decoder makes it
 * from encoded bytes, or returns null on refusal, and the painter gets the image back from it.
 */
#pragma once

#include "platform/device/Picture.h"

#include <QImage>

namespace brelvan {

class QtPicture : public Picture {
public:
    explicit QtPicture(QImage image) : _image(std::move(image)) {}

    int width() const override { return _image.width(); }
    int height() const override { return _image.height(); }
    const QImage& image() const { return _image; }

private:
    QImage _image;
};

class QtPictureDecoder : public PictureDecoder {
public:
    /// In pixels, checked before anything is decoded.
    static constexpr int MAX_SIDE = 2048;

    std::shared_ptr<const Picture> decode(std::string_view bytes) override;
};

} // namespace brelvan
