#pragma once

#include <memory>
#include <string_view>

namespace brelvan {

/// A decoded picture, in the form that the device's painter draws.
class Picture {
public:
    virtual ~Picture() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;

    /// Null for anything but a PNG, JPEG or GIF of a reasonable size.
    virtual std::shared_ptr<const Picture> decode(std::string_view bytes) = 0;
};

} // namespace brelvan
