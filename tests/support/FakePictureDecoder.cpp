/*
 * Writes a picture as plain text, such as "picture 64 32", and reads that text back into a picture
 * that has a size but no pixels.
 */
#include "support/FakePictureDecoder.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brelvan {

namespace {

constexpr const char* MAGIC = "picture";

class BlankPicture : public Picture {
public:
    BlankPicture(int width, int height) : _width(width), _height(height) {}

    int width() const override { return _width; }
    int height() const override { return _height; }

private:
    int _width;
    int _height;
};

} // namespace

std::string FakePictureDecoder::picture(int width, int height) {
    return join({MAGIC, std::to_string(width), std::to_string(height)}, " ");
}

std::shared_ptr<const Picture> FakePictureDecoder::decode(std::string_view bytes) {
    const auto fields = words(bytes);
    // Other than three words, or a different first word, counts as an undecodable picture and
    // gives null.
    if (fields.size() != 3 || fields[0] != MAGIC)
        return nullptr;
    return std::make_shared<BlankPicture>(toInt(fields[1]), toInt(fields[2]));
}

} // namespace brelvan
