#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

class PictureLoader;

/// Shows a picture from a web address on top of its view, and a drawn default picture until it has arrived.
class UserImage : public SimpleComponent {
public:
    std::string defaultPicName = "defaultPic";
    /// When both are set, the picture is scaled to cover a box of that size at the view's origin, and centred on it.
    /// Otherwise it keeps its own size, unless the view marks its room with a child "pictureBox". Any clipping is the
    /// clip's business.
    double sizeX = 0;
    double sizeY = 0;

    /// Does nothing while unbound, or for the address last asked for. The empty address clears the picture.
    void loadUserImage(std::string_view userImageURL);
    /// Back to the default picture; a load under way is abandoned.
    void reset();

protected:
    void assignView() override;
    void unassignView() override;

private:
    void showPicture(bool isShown) const;
    void fitPicture() const;

    std::string _userImageURL;
    std::shared_ptr<DisplayObject> _defaultPic;
    std::shared_ptr<PictureLoader> _loader;
};

} // namespace brelvan
