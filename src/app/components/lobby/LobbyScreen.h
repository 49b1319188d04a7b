#pragma once

#include "app/components/BaseScreen.h"
#include "app/components/Resizeable.h"
#include "app/components/common/AdsPanel.h"
#include "app/components/common/BuddiePanel.h"
#include "app/components/lobby/InviteFriendsPanel.h"
#include "app/components/lobby/LeftPanel.h"
#include "app/components/lobby/MiniTableViewer.h"
#include "app/components/lobby/PlayNowPanel.h"
#include "app/components/lobby/WelcomePanel.h"
#include "app/components/lobby/tables/TableListPanel.h"
#include "framework/components/panels/AppearablePanel.h"

namespace brelvan {

/// The screen on which a player chooses a table. Each visit starts on the hold'em tab with both drawers shut, and every
/// second one with an advertisement.
class LobbyScreen : public BaseScreen {
protected:
    void assignView() override;
    void onResize() override;

private:
    void bindPanels();
    void bindPromotions();
    void bindHidden(AppearablePanel& panel, std::string_view path);
    void subscribe();
    void checkAndShowPopups() const;
    static void stepInterstitialCounter();

    ShowCounter _enableShowVO;
    double _initialMiniTableViewerX = 0;

    PlayNowPanel _playNowPanel;
    WelcomePanel _welcomePanel;
    LeftPanel _leftPanel;
    BuddiePanel _buddiePanel;
    TableListPanel _tableListPanel;
    InviteFriendsPanel _inviteFriendsPanel;
    MiniTableViewer _miniTableViewer;
    AdsPanel _adsPanel;
    AppearablePanel _appearableAdsPanel;
    AppearablePanel _appearableInviteFriendsPanel;
    Resizeable _resizeableInviteFriendsPanel;
    Button _menuButton;
    /// The two drawers themselves: checked is open.
    CheckBox _hideMiniTableCheckBox;
    CheckBox _hideBuddiesCheckBox;
};

} // namespace brelvan
