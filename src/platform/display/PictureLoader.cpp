/*
 * Fetches and decodes a picture, holding the call while it runs and the picture afterwards; each
 * change of picture invalidates the display.
 */
#include "platform/display/PictureLoader.h"

#include "platform/device/Device.h"
#include "platform/device/Network.h"
#include "platform/device/Painter.h"
#include "platform/device/Picture.h"

namespace brelvan {

PictureLoader::PictureLoader() = default;
PictureLoader::~PictureLoader() = default;

void PictureLoader::load(const std::string& url) {
    unload();
    _call = device().network.load({.url = url}, [this](const HttpReply& reply) { finish(reply); });
}

void PictureLoader::unload() {
    _call.reset();
    _picture.reset();
    invalidate();
}

void PictureLoader::finish(const HttpReply& reply) {
    // A listener may drop the last reference to this loader while it is being signalled.
    const auto keptAlive = shared_from_this();
    // Emptying `_call` first lets a listener start a new load, while the finished call lives until
    // this method returns.
    const auto finishedCall = std::move(_call);
    if (!reply.isOk) {
        _errorSignal.dispatch(reply.error);
        return;
    }
    _picture = device().pictureDecoder.decode(reply.body);
    invalidate();
    // A reply that arrives well but can't be decoded counts as an error too.
    if (_picture)
        _completeSignal.dispatch();
    else
        _errorSignal.dispatch("The reply is not a picture");
}

Rect PictureLoader::localBounds() const {
    if (!_picture)
        return {};
    return {0, 0, static_cast<double>(_picture->width()), static_cast<double>(_picture->height())};
}

void PictureLoader::paint(Painter& painter) const {
    painter.drawPicture(localBounds(), *_picture);
}

} // namespace brelvan
