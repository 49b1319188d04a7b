/*
 * Keeps a list of loaded entries and a count for each tab, and one window position for the current
 * tab. Changes of tab, position or number of places end in refreshAll, which loads what the window
 * lacks, pulls the position back to what was loaded, rebuilds the displayed list and sends it out.
 */
#include "framework/components/panels/leaderboard/LeaderboardModel.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <utility>

namespace brelvan {

void LeaderboardModel::setPlacesNum(int placesNum) {
    if (std::exchange(_placesNum, placesNum) != placesNum)
        refreshAll();
}

void LeaderboardModel::setTabIndex(int tabIndex) {
    if (std::exchange(_tabIndex, tabIndex) == tabIndex)
        return;
    // This refreshes only if the position was not 0 already, hence the call that follows.
    setCurrentPosition(0);
    refreshAll();
}

void LeaderboardModel::setCurrentPosition(int position) {
    if (position == _currentPosition)
        return;
    // With 100 entries and 8 places the position runs from 0 to 92. The inner maximum keeps the
    // upper bound from falling below 0.
    _currentPosition = std::clamp(position, 0, std::max(userVOCount(), _placesNum) - _placesNum);
    refreshAll();
}

int LeaderboardModel::userVOCount() {
    int& count = _userVOCounts[_tabIndex];
    // 0 means not asked yet; the default stored below also ends the asking.
    if (count == 0)
        count = LeaderboardJSCallHelper::getUserListCount(_tabIndex);
    if (count == 0)
        count = LeaderboardContstants::DEFAULT_USER_LIST_MAX_LENGTH;
    return count;
}

const LeaderboardUserVOList& LeaderboardModel::displayUserVOList() {
    if (_displayUserVOList)
        return *_displayUserVOList;

    const LeaderboardUserVOList& entries = userVOList();
    LeaderboardUserVOList& shown = _displayUserVOList.emplace();
    for (int place = 0; place < _placesNum; ++place) {
        // At position 5 the first three places show 0 to 2, and the fourth shows 8.
        const int position = place < LeaderboardContstants::TOP_PLACES_NUM ? place : _currentPosition + place;
        if (position < std::ssize(entries))
            shown.push_back(entries[position]);
    }
    return shown;
}

void LeaderboardModel::refreshAll() {
    if (!isWindowLoaded())
        loadCurrentBlock();
    // The count may promise more than was loaded: with 30 entries and 8 places, position 92 falls
    // back to 22.
    const int lastPosition = static_cast<int>(userVOList().size()) - _placesNum;
    _currentPosition = std::min(_currentPosition, std::max(lastPosition, 0));

    _displayUserVOList.reset();
    // A copy, since a listener may refresh again.
    _refreshPlacesSignal.dispatch(LeaderboardUserVOList(displayUserVOList()));
}

bool LeaderboardModel::isWindowLoaded() {
    const LeaderboardUserVOList& entries = userVOList();
    for (int place = 0; place < _placesNum; ++place) {
        if (place >= std::ssize(entries) - _currentPosition || !entries[_currentPosition + place])
            return false;
    }
    return true;
}

void LeaderboardModel::loadCurrentBlock() {
    // Position 45 with blocks of 20 loads from 40.
    const int start = _currentPosition - _currentPosition % std::max(userListLoadNum, 1);
    const int end = toInt(static_cast<double>(start) + userListLoadNum);
    LeaderboardUserVOList& entries = _userVOLists[_tabIndex];
    for (const auto& entry : loader.getUserList(_tabIndex, start, end)) {
        // Positions skipped by growing the list hold null, which isWindowLoaded takes as not
        // loaded.
        if (entry->position >= std::ssize(entries))
            entries.resize(entry->position + 1);
        entries[entry->position] = entry;
    }
}

} // namespace brelvan
