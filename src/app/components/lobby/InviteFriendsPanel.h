#pragma once

#include "framework/lite/component/image/UserPanel.h"
#include "platform/core/Timer.h"

#include <deque>

namespace brelvan {

class MainModel;

/// A few friends to invite, drawn anew from the model at intervals, also while the panel is hidden.
class InviteFriendsPanel : public SimpleComponent {
public:
    MainModel* model = nullptr;
    /// The cards are the children named by this and 1, 2, and so on.
    std::string userPanelNameBase = "userPanel";
    int userPanelNum = 3;

    Milliseconds refreshDelay() const { return _refreshDelay; }
    /// Takes effect at once; 0 stops the refreshing.
    void setRefreshDelay(Milliseconds delay);

protected:
    void assignView() override;
    void unassignView() override;

private:
    void applyRefreshDelay();
    void loadData();

    Milliseconds _refreshDelay = 10000;
    std::deque<UserPanel> _userPanelList;
    Timer _refreshTimer;
};

} // namespace brelvan
