#pragma once

#include "framework/components/panels/leaderboard/LeaderboardContstants.h"
#include "framework/components/panels/leaderboard/LeaderboardJSCallHelper.h"
#include "platform/core/Signal.h"

#include <map>

namespace brelvan {

/// Decides which entries of a ranking the leaderboard's places show: the top three, and then a window that slides over
/// the rest. Entries are loaded when they are first needed and kept from then on. Each setter refreshes, unless it is
/// given the value that it holds.
class LeaderboardModel {
public:
    LeaderboardJSCallHelper loader;
    /// A load begins at a multiple of this.
    int userListLoadNum = LeaderboardContstants::DEFAULT_USER_LIST_LOAD_NUM;

    int placesNum() const { return _placesNum; }
    void setPlacesNum(int placesNum);

    int tabIndex() const { return _tabIndex; }
    /// Another tab starts from the top.
    void setTabIndex(int tabIndex);

    /// How many entries lie between the top three and the window.
    int currentPosition() const { return _currentPosition; }
    /// Keeps the window inside the ranking.
    void setCurrentPosition(int position);

    /// What is loaded of the current tab, each entry at its own position.
    const LeaderboardUserVOList& userVOList() { return _userVOLists[_tabIndex]; }
    /// How many entries of the current tab may be reached; the ranking may be shorter.
    int userVOCount();
    /// An entry for each place; shorter than that when the ranking is.
    const LeaderboardUserVOList& displayUserVOList();

    Signal<LeaderboardUserVOList>& refreshPlacesSignal() { return _refreshPlacesSignal; }
    void refreshAll();

private:
    bool isWindowLoaded();
    void loadCurrentBlock();

    int _placesNum = LeaderboardContstants::DEFAULT_PLACES_NUM;
    int _tabIndex = LeaderboardContstants::WORLD_TAB;
    int _currentPosition = 0;
    std::map<int, LeaderboardUserVOList> _userVOLists;
    std::map<int, int> _userVOCounts;
    std::optional<LeaderboardUserVOList> _displayUserVOList;
    Signal<LeaderboardUserVOList> _refreshPlacesSignal;
};

} // namespace brelvan
