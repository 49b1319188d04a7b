#pragma once

#include "app/components/BaseScreen.h"
#include "app/components/selectCasino.h"
#include "framework/lite/component/image/UserPanel.h"

namespace brelvan {

/// The screen after the login: the player's name, picture and balance, and the ways to a table, the lobby, another
/// casino, the leaderboard, the support page, the chip store and the settings.
class StartScreen : public BaseScreen {
public:
    StartScreen();

protected:
    void assignView() override;
    void onResize() override;

private:
    void bindButtons();
    void toggleCasinoSelector();

    UserPanel _userPanel;
    Button _playNowButton;
    Button _lobbyButton;
    Button _leaderboardButton;
    Button _supportButton;
    Button _getChipsButton;
    std::optional<selectCasino> _casinoSelector;
};

} // namespace brelvan
