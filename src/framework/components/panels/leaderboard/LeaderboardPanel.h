#pragma once

#include "framework/components/panels/leaderboard/LeaderboardModel.h"
#include "framework/components/panels/leaderboard/Navigation.h"
#include "framework/lite/component/image/UserPanel.h"

#include <deque>

namespace brelvan {

/// Shows its model in as many places as the clip has, and lets the tabs and arrows move it.
class LeaderboardPanel : public SimpleComponent {
public:
    /// Followed by 1, 2, 3 and so on; read at binding.
    std::string userPanelBaseName = "place";
    std::string positionTextBaseName = "positionText";

    LeaderboardModel model;
    /// Has a frame for each tab. Null while unbound.
    std::shared_ptr<MovieClip> topTabs;

    /// Selects a tab, as a tap on it does.
    void navigation_tabClickSignalHandler(int tabIndex);

protected:
    void assignView() override;
    void unassignView() override;

private:
    struct Place {
        UserPanel userPanel;
        std::string positionTextName;
    };

    void bindPlaces();
    void model_refreshPlacesSignalHandler(const LeaderboardUserVOList& entries);

    Navigation _navigation;
    std::deque<Place> _places;
};

} // namespace brelvan
