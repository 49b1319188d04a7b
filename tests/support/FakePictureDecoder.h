#pragma once

#include "platform/device/Picture.h"

#include <string>

namespace brelvan {

/// Decodes nothing but what `picture` makes.
class FakePictureDecoder : public PictureDecoder {
public:
    /// The body of a reply that stands for a picture of that size.
    static std::string picture(int width, int height);

    std::shared_ptr<const Picture> decode(std::string_view bytes) override;
};

} // namespace brelvan
