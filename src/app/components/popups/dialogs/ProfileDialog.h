#pragma once

#include "app/components/common/ProfileMenuPanel.h"
#include "framework/components/panels/LevelPanel.h"
#include "framework/lite/component/image/UserPanel.h"
#include "framework/lite/component/popup/Message.h"
#include "framework/net/protocol/vo/UserVO.h"

namespace brelvan {

/// A player at the table: picture, level and balance, with buttons for a buddy request and a gift, and the player menu.
/// It stays open beneath whatever those lead to.
class ProfileDialog : public Message {
public:
    /// Set it before binding.
    ProtocolModel* protocolModel = nullptr;

    /// Without a user, the level and the two buttons are hidden and the rest stays as it was.
    void setUp(const UserVOPtr& userVO, bool isBuddieAdded);

protected:
    void assignView() override;

private:
    UserPanel _userPanel;
    LevelPanel _levelPanel;
    ProfileMenuPanel _profileMenuPanel;
    Button _viewProfileButton;
    Button _addAsBuddieButton;
    Button _sendGiftButton;
    std::string _profileUserId;
};

} // namespace brelvan
