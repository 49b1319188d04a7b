/*
 * Fills numbered cards with friends from the model, once at binding and again on each timer tick.
 * A delay set before binding is just stored, and assignView applies it.
 */
#include "app/components/lobby/InviteFriendsPanel.h"

#include "app/helpers/JSCallHelper.h"
#include "app/model/MainModel.h"

namespace brelvan {

void InviteFriendsPanel::setRefreshDelay(Milliseconds delay) {
    if (delay == _refreshDelay)
        return;
    _refreshDelay = delay;
    if (viewObject())
        applyRefreshDelay();
}

void InviteFriendsPanel::assignView() {
    SimpleComponent::assignView();
    _userPanelList.clear();
    for (int number = 1; number <= userPanelNum; ++number) {
        // A deque keeps earlier elements in place as it grows, so cards already bound stay where
        // their views and subscriptions expect them.
        UserPanel& card = bind(_userPanelList.emplace_back(), userPanelNameBase + std::to_string(number));
        subscriptions.add(card.actionSignal(), &JSCallHelper::inviteFriends);
    }

    applyRefreshDelay();
    loadData();
    subscriptions.add(_refreshTimer.tickSignal(), this, &InviteFriendsPanel::loadData);
}

void InviteFriendsPanel::unassignView() {
    _refreshTimer.stop();
    SimpleComponent::unassignView();
}

void InviteFriendsPanel::applyRefreshDelay() {
    _refreshTimer.stop();
    _refreshTimer.setDelay(_refreshDelay);
    if (_refreshDelay > 0)
        _refreshTimer.start();
}

void InviteFriendsPanel::loadData() {
    if (!model)
        return;
    const auto friends = model->getFriends(static_cast<int>(_userPanelList.size()));
    // Cards beyond the returned friends keep their content. The model must return no more friends
    // than asked for, as the index is not checked.
    for (std::size_t index = 0; index < friends.size(); ++index)
        _userPanelList[index].setUp(UserPanel::userData(friends[index].userName, friends[index].userImageURL));
}

} // namespace brelvan
