/*
 * Puts a loader on top of the bound view and lets it take turns with the drawn default picture:
 * `reset` shows the default, and the loader's complete signal shows the loaded picture and fits
 * it. The address last asked for is kept, to skip repeated requests.
 */
#include "framework/lite/component/image/UserImage.h"

#include "framework/lite/utils/log/Logger.h"
#include "platform/display/PictureLoader.h"

#include <algorithm>

namespace brelvan {

void UserImage::loadUserImage(std::string_view userImageURL) {
    if (!_loader || userImageURL == _userImageURL)
        return;
    reset();
    // Set after `reset`, which clears it. It stays after a failed load, so asking for the same
    // address again does nothing until a `reset`.
    _userImageURL = userImageURL;
    if (!_userImageURL.empty())
        _loader->load(_userImageURL);
}

void UserImage::reset() {
    _userImageURL.clear();
    if (_loader) {
        _loader->unload();
        showPicture(false);
    }
}

void UserImage::assignView() {
    SimpleComponent::assignView();
    const auto container = displayContainer();
    if (!container)
        return;
    if (!defaultPicName.empty())
        _defaultPic = container->childByName(defaultPicName);
    _loader = std::make_shared<PictureLoader>();
    container->addChild(_loader);
    reset();

    subscriptions.add(_loader->completeSignal(), [this] {
        if (!_loader)
            return;
        showPicture(true);
        fitPicture();
    });
    subscriptions.add(_loader->errorSignal(), [this](const std::string& description) {
        Logger::log_error("ERROR! Error while loading user profile image! userImageURL:" + _userImageURL, description);
    });
}

void UserImage::unassignView() {
    // Emptied first, so that a complete signal during the unload would find no loader and return.
    if (const auto loader = std::exchange(_loader, nullptr)) {
        loader->unload();
        loader->removeFromParent();
    }
    _defaultPic.reset();
    SimpleComponent::unassignView();
}

void UserImage::showPicture(bool isShown) const {
    _loader->setVisible(isShown);
    if (_defaultPic)
        _defaultPic->setVisible(!isShown);
}

void UserImage::fitPicture() const {
    const Rect picture = _loader->localBounds();
    Rect box{0, 0, sizeX, sizeY};
    if (const auto drawnBox = child("pictureBox"); drawnBox && box.isEmpty())
        box = {drawnBox->x(), drawnBox->y(), drawnBox->width(), drawnBox->height()};
    if (box.isEmpty() || picture.isEmpty()) {
        _loader->setScale(1);
        _loader->setPosition({0, 0});
        return;
    }
    // The larger ratio covers the box: a 180 by 120 picture in a 90 by 90 box gets max(0.5, 0.75)
    // = 0.75 and becomes 135 by 90, sticking out 22.5 on the left and on the right.
    const double scale = std::max(box.width / picture.width, box.height / picture.height);
    _loader->setScale(scale);
    _loader->setPosition(box.center() - picture.center() * scale);
}

} // namespace brelvan
