#pragma once

#include "framework/lite/component/button/Button.h"
#include "framework/lite/component/image/UserImage.h"

namespace brelvan {

class MainModel;
class ProtocolModel;

/// The lobby's greeting: the player's name, picture and balance, kept up to date, and a way to the chip store.
class WelcomePanel : public SimpleComponent {
public:
    MainModel* model = nullptr;
    ProtocolModel* protocolModel = nullptr;

protected:
    void assignView() override;

private:
    void refreshTexts();
    void onResize() const;

    UserImage _userImage;
    Button _getChipsNowButton;
};

} // namespace brelvan
