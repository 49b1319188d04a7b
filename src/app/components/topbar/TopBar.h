#pragma once

#include "framework/lite/component/button/CheckBox.h"

namespace brelvan {

class UserVO;

/// The bar above the table: the balance, the achievements, the sound switch, and the ways to the chip store and the
/// leaderboard. It finds the models itself. Its switch lasts for this visit only and leaves the saved setting alone.
class TopBar : public SimpleComponent {
protected:
    void assignView() override;

private:
    void refreshData(const std::shared_ptr<const UserVO>& userVO) const;
    void gameProtocol_unlockAchievementSignalHandler(const std::string& achievement, const std::string& number,
                                                     const std::string& total) const;

    Button _achievementsButton;
    Button _getChipsNowButton;
    Button _leaderboardButton;
    CheckBox _toggleSoundButton;
};

} // namespace brelvan
