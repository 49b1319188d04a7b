/*
 * Connects the navigation, the model and the place views. Tabs and arrows change the model, whose
 * refresh signal brings back the entries to draw, so the views are not touched directly by a move.
 * The number of places found in the clip decides the size of the model's window.
 */
#include "framework/components/panels/leaderboard/LeaderboardPanel.h"

namespace brelvan {

namespace {

// Index of the middle pair of arrows, whose shift is replaced at binding.
constexpr std::size_t WINDOW_ARROWS = 1;

} // namespace

void LeaderboardPanel::navigation_tabClickSignalHandler(int tabIndex) {
    model.setTabIndex(tabIndex);
    // Frames count from 1, so tab 0 is frame 1.
    if (topTabs)
        topTabs->gotoAndStop(tabIndex + 1);
}

void LeaderboardPanel::assignView() {
    SimpleComponent::assignView();
    bind(_navigation, viewObject());
    topTabs = child<MovieClip>("topTabs");
    bindPlaces();
    model.setPlacesNum(static_cast<int>(_places.size()));
    // Eight places give a shift of 5, so one step replaces all the places below the top three.
    _navigation.navShiftList[WINDOW_ARROWS] = model.placesNum() - LeaderboardContstants::TOP_PLACES_NUM;

    subscriptions.add(model.refreshPlacesSignal(), this, &LeaderboardPanel::model_refreshPlacesSignalHandler);
    subscriptions.add(_navigation.tabClickSignal(), this, &LeaderboardPanel::navigation_tabClickSignalHandler);
    subscriptions.add(_navigation.navMoveSignal(),
                      [this](int shift) { model.setCurrentPosition(model.currentPosition() + shift); });
    // Setting the number of places came before the subscription, so the first drawing needs its
    // own refresh.
    model.refreshAll();
}

void LeaderboardPanel::unassignView() {
    topTabs = nullptr;
    SimpleComponent::unassignView();
}

void LeaderboardPanel::bindPlaces() {
    _places.clear();
    for (int number = 1; const auto view = child(userPanelBaseName + std::to_string(number)); ++number) {
        // A deque leaves its elements where they are when it grows at the end, so panels bound
        // earlier stay valid.
        Place& place = _places.emplace_back();
        place.positionTextName = positionTextBaseName + std::to_string(number);
        place.userPanel.propertyAliasLookup = {{"data1", "userValue"}};
        place.userPanel.data1TextName = "userValueText";
        place.userPanel.isHideOnNull = false;
        bind(place.userPanel, view);
    }
}

void LeaderboardPanel::model_refreshPlacesSignalHandler(const LeaderboardUserVOList& entries) {
    for (std::size_t index = 0; index < _places.size(); ++index) {
        // Places beyond the end of a short list get null, which clears their number and empties
        // their panel.
        const auto entry = index < entries.size() ? entries[index] : nullptr;
        Place& place = _places[index];
        setChildText(place.positionTextName, entry ? std::to_string(entry->position + 1) : "");
        // Setting an entry up loads its picture anew, which would make the top three blink at every arrow.
        if (place.userPanel.dataVO() != Value(entry))
            place.userPanel.setUp(entry);
    }
}

} // namespace brelvan
