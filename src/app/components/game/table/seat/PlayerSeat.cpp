/*
 * Turns table messages into what one seat shows, around a state of four values. A player's record
 * enters through applyUserVO, which settles the state, card set, user id, panel, chips and gift in
 * turn; a player's action enters through setPlayerInAction and gives way to SIT when a timer
 * ticks. setState passes real changes on to stateChange, which switches the child views to suit.
 * Becoming FREE leads back into applyUserVO with null, so the same path also wipes the seat.
 */
#include "app/components/game/table/seat/PlayerSeat.h"

#include "app/constants/PlayerSeatAction.h"
#include "app/constants/TableSound.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/AudioManager.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/utils/FormatUtil.h"

namespace brelvan {

namespace {

/// Gift pictures come in any size; this is the room that the seat has for one.
constexpr double GIFT_SIZE = 38;
constexpr double GIFT_SLIDE_DISTANCE = 60;
constexpr double GIFT_SLIDE_STEP = 3;

/// Null when the message does not name the seat.
const TextList* entryAt(const SeatList<TextList>& list, int placeIndex) {
    return placeIndex < std::ssize(list) && !list[placeIndex].empty() ? &list[placeIndex] : nullptr;
}

// Two nulls count as different, so clearing an empty seat still sets its panel up with null.
bool looksTheSame(const UserVOPtr& one, const UserVOPtr& other) {
    return one && other && one->firstname == other->firstname && one->avatar == other->avatar;
}

} // namespace

void PlayerSeat::resetStateSit() {
    if (_state == PlayerSeatState::TURN)
        setState(PlayerSeatState::SIT);
}

void PlayerSeat::resetStateFree() {
    if (_state != PlayerSeatState::FREE)
        return;
    hideCards();
    // This re-enters setState, which does nothing because the state is already FREE, so the calls
    // end here.
    applyUserVO(nullptr);
    if (displayObject() && protocolModel)
        displayObject()->setVisible(!protocolModel->isUserSitted());
}

void PlayerSeat::hideSeat() {
    // The state goes first because stateChange can make the seat visible again; hiding it earlier
    // could be undone.
    setState(PlayerSeatState::FREE);
    if (displayObject())
        displayObject()->setVisible(false);
}

void PlayerSeat::assignView() {
    SimpleComponent::assignView();
    bindParts();
    _isCurrentUser = false;
    const auto giftContainer = child("giftContainer");
    // The resting position must be read before any gift slides, since moveGift uses it as the
    // place to stop.
    _giftContainerInitialX = giftContainer ? giftContainer->x() : 0;
    // Called directly because setState skips an unchanged state, while newly bound views still
    // have to be brought in line with it.
    stateChange();

    subscriptions.add(_showProfileMenuButton.clickSignal(), this,
                      &PlayerSeat::showProfileMenuButton_clickSignalHandler);
    subscriptions.add(_freeButton.clickSignal(), [this] { protocolModel->takeSeatAttempt(placeIndex); });
    subscriptions.add(_actionShowTimer.tickSignal(), [this] { setState(PlayerSeatState::SIT); });
    subscribeToPlayer();
    subscribeToCards();
    subscribeToActions();
}

void PlayerSeat::unassignView() {
    // Clearing the id goes through setUserId so that the seat map drops its entry and, if the user
    // sat here, listeners hear of the departure.
    setUserId("");
    _actionShowTimer.stop();
    SimpleComponent::unassignView();
}

void PlayerSeat::bindParts() {
    _profileMenuPanel.protocolModel = protocolModel;
    _profileMenuPanel.placeIndex = placeIndex;
    _profileMenuPanel.userId = _userId;
    bind(_profileMenuPanel, "profileMenuPanel");
    bind(_playerCards1, "playerCards");
    bind(_playerCards2, "playerCards2");
    _userPanel.isHideOnNull = false;
    bind(_userPanel, "userPanel");
    bind(_showProfileMenuButton, "showProfileMenuButton");
    bind(_freeButton, "freeButton");
    _giftImage.sizeX = GIFT_SIZE;
    _giftImage.sizeY = GIFT_SIZE;
    bind(_giftImage, "giftContainer.giftImage");
    bind(_turnTimer, displayObject());
}

template <typename... Payload, typename Handler>
void PlayerSeat::onOwnMessage(Signal<int, Payload...>& signal, Handler handler) {
    subscriptions.add(signal, [this, handler](int messagePlaceIndex, const Payload&... payload) {
        if (messagePlaceIndex == placeIndex)
            handler(payload...);
    });
}

void PlayerSeat::subscribeToPlayer() {
    GameProtocol& protocol = protocolModel->gameProtocol();
    subscriptions.add(protocol.placeInfoChangeSignal(), [this](const PlaceVO& placeVO) {
        if (placeVO.placeIndex() == placeIndex)
            applyUserVO(placeVO.userVO);
    });
    onOwnMessage(protocol.userJoinedToTableSignal(), [this](const UserVOPtr& userVO) { applyUserVO(userVO); });
    subscriptions.add(protocol.standUpFromTableSignal(), [this](const std::string& userId) {
        // This message names a user and no seat, so the match is by id. The empty id is ruled out
        // first, as it would match every free seat.
        if (!userId.empty() && userId == _userId)
            setState(PlayerSeatState::FREE);
    });
    onOwnMessage(protocol.updateChipsSignal(), [this](const std::string& chipsValue) { showMoney(chipsValue); });
    onOwnMessage(protocol.showUserGiftSignal(), [this](const std::string& url) { slideGiftIn(url); });
}

void PlayerSeat::subscribeToCards() {
    GameProtocol& protocol = protocolModel->gameProtocol();
    // The seat number is ignored: these are the user's own cards, and the flag picks the seat that
    // takes them.
    subscriptions.add(protocol.showUserCardsSignal(), [this](int, const TextList& cardList) {
        if (!_isCurrentUser)
            return;
        if (PlayerCards::isPair(cardList))
            playerCards().setAndShowCards(cardList);
        else
            hideCards();
    });
    // There is no filter by place here, so the message clears the cards in use at each bound seat.
    subscriptions.add(protocol.changeDealerAndBlindsSignal(), this, &PlayerSeat::hideCards);
    subscriptions.add(protocol.showWinningCardsSignal(),
                      [this](const TextList&, const SeatList<TextList>& selectLists) {
                          if (const TextList* selectList = entryAt(selectLists, placeIndex))
                              playerCards().selectCards(*selectList);
                      });
    subscriptions.add(protocol.openUserCardsSignal(), [this](const SeatList<TextList>& cardLists) {
        if (const TextList* cardList = entryAt(cardLists, placeIndex))
            playerCards().setAndShowCards(*cardList);
    });
}

void PlayerSeat::subscribeToActions() {
    // Builds one handler for call, raise and all-in, which differ just in label and sound. The
    // handler keeps views of both texts, not copies, so they must outlive the subscription.
    const auto bet = [this](std::string_view action, std::string_view sound) {
        return [this, action, sound](const std::string& /*chipsPutIn*/, const std::string& chipsLeft) {
            setPlayerInAction(action);
            showMoney(chipsLeft);
            playSound(sound);
        };
    };
    const auto win = [this](const std::string& /*chipsWon*/, const std::string& chipsAfter) {
        setPlayerInAction(PlayerSeatAction::WINNER);
        showMoney(chipsAfter);
    };

    GameProtocol& protocol = protocolModel->gameProtocol();
    onOwnMessage(protocol.userFoldSignal(), [this] {
        setPlayerInAction(PlayerSeatAction::FOLD);
        playerCards().selectCards();
        playSound(TableSound::FOLD);
    });
    onOwnMessage(protocol.userCheckSignal(), [this] {
        setPlayerInAction(PlayerSeatAction::CHECK);
        playSound(TableSound::CHECK);
    });
    onOwnMessage(protocol.userCallSignal(), bet(PlayerSeatAction::CALL, TableSound::CALL));
    onOwnMessage(protocol.userRaiseSignal(), bet(PlayerSeatAction::RAISE, TableSound::RAISE));
    onOwnMessage(protocol.userAllInSignal(), bet(PlayerSeatAction::ALL_IN, TableSound::RAISE));
    onOwnMessage(protocol.transferChipsToWinnerSignal(), win);
    onOwnMessage(protocol.userWonSignal(), win);
}

void PlayerSeat::setState(PlayerSeatState state) {
    // The new state is stored before stateChange runs. Becoming FREE re-enters this method through
    // resetStateFree and applyUserVO, and an old value still in place would make them call each
    // other without end.
    if (std::exchange(_state, state) != state)
        stateChange();
}

void PlayerSeat::stateChange() {
    if (!displayObject())
        return;
    // Cancels a pending return to SIT; otherwise a turn that begins while an action is still
    // showing would be cut short by the old timer.
    _actionShowTimer.stop();
    Logger::log(Logger::FLOW, "[PlayerSeat] state:", nameOf(_state), "placeIndex:", placeIndex);

    const bool isTaken = _state != PlayerSeatState::FREE;
    // Visible by default; for FREE, resetStateFree at the end of this method may hide the seat
    // again.
    displayObject()->setVisible(true);
    _profileMenuPanel.hide();
    for (const char* name : {"userPanel", "userMoneyText", "giftContainer", "gift", "background"})
        setChildVisible(name, isTaken);
    _showProfileMenuButton.setVisible(isTaken);
    _freeButton.setVisible(!isTaken);
    setChildVisible("status", _state == PlayerSeatState::ACTION);
    setChildVisible("shade", _state == PlayerSeatState::TURN);
    _turnTimer.hide();

    switch (_state) {
    case PlayerSeatState::FREE: resetStateFree(); break;
    case PlayerSeatState::SIT: break;
    case PlayerSeatState::TURN: _turnTimer.start(isFast, protocolModel->isCurrentUserInTurn()); break;
    case PlayerSeatState::ACTION: _actionShowTimer.restart(); break;
    }
}

// Brings the seat in line with a record, or empties it for null. A record with an id sets SIT even
// during TURN or ACTION, and hides the cards in use. The current-user flag is settled before
// setUserId, because that may dispatch a signal whose listeners receive this seat and should find
// the matching card set in use.
void PlayerSeat::applyUserVO(const UserVOPtr& userVO) {
    if (!displayObject())
        return;
    const std::string userId = userVO ? userVO->userId() : "";
    setState(userId.empty() ? PlayerSeatState::FREE : PlayerSeatState::SIT);
    hideCards();
    setIsCurrentUser(!userId.empty() && userId == protocolModel->currentUserId());
    setUserId(userId);
    showUser(userVO);
    showMoney(userVO ? userVO->money_in_play : "");
    _giftImage.loadUserImage(userVO ? userVO->giftImageURL() : "");
}

void PlayerSeat::setIsCurrentUser(bool isCurrentUser) {
    if (isCurrentUser != _isCurrentUser)
        hideCards();
    _isCurrentUser = isCurrentUser;
}

// Records the new occupant and tells listeners when the user is the one who came or went. If the
// user is "7", a change from "" to "7" or from "7" to "" dispatches, while "3" to "4" does not.
// The map is updated first, so listeners can rely on it.
void PlayerSeat::setUserId(const std::string& userId) {
    const std::string previousId = std::exchange(_userId, userId);
    if (userId == previousId)
        return;
    _profileMenuPanel.userId = userId;
    protocolModel->setUserIdByPlaceIndex(placeIndex, userId.empty() ? std::nullopt : std::optional(userId));

    const std::string currentUserId = protocolModel->currentUserId();
    // Without a known user, an empty id would equal the empty current id and each freed seat would
    // count as the user's.
    if (!currentUserId.empty() && (userId == currentUserId || previousId == currentUserId))
        _currentUserSittedChangeSignal.dispatch(*this);
}

void PlayerSeat::showUser(const UserVOPtr& userVO) {
    // The server sends a player's record again for every blind, and a panel that is set up anew blanks its picture.
    if (looksTheSame(std::exchange(_shownUserVO, userVO), userVO))
        return;
    if (!userVO) {
        _userPanel.setUp(nullptr);
        return;
    }
    _userPanel.setUp(Value::record(
        {{"userName", userVO->firstname}, {"userImageURL", FormatUtil::convertUserImageURLToNormal(userVO->avatar)}}));
}

void PlayerSeat::showMoney(std::string_view chipsValue) {
    setChildText("userMoneyText", FormatUtil::formatCutChipsWithNames(chipsValue));
}

// Labels the seat with an action. A second action during the show time replaces the label but
// leaves the running timer alone, because setState ignores an equal state. A free seat stays free.
void PlayerSeat::setPlayerInAction(std::string_view action) {
    if (_state != PlayerSeatState::FREE)
        setState(PlayerSeatState::ACTION);
    setChildFrame("status", action);
    setChildText("status.statusText", action);
}

void PlayerSeat::playSound(std::string_view name) {
    systemManager()->audioManager()->playSound(name);
}

// Starts the gift to the left of its place and lets moveGift bring it back. From a resting x of
// 100 it starts at 40 and, at 3 a frame, is back after 20 frames; the next frame ends the
// subscription.
void PlayerSeat::slideGiftIn(const std::string& giftImageURL) {
    _giftImage.loadUserImage(giftImageURL);
    if (const auto container = child("giftContainer")) {
        container->setX(container->x() - GIFT_SLIDE_DISTANCE);
        subscriptions.add(DisplayObject::enterFrameSignal(), this, &PlayerSeat::moveGift);
    }
}

void PlayerSeat::moveGift() {
    const auto container = child("giftContainer");
    if (container && container->x() < _giftContainerInitialX)
        container->setX(container->x() + GIFT_SLIDE_STEP);
    else
        subscriptions.remove(DisplayObject::enterFrameSignal());
}

void PlayerSeat::showProfileMenuButton_clickSignalHandler() {
    _showProfileMenuSignal.dispatch(*this);
    // A seat whose layout has no menu of its own asks the model for the player's information
    // instead.
    if (_profileMenuPanel.displayObject())
        _profileMenuPanel.show();
    else
        protocolModel->getUserInfoByPlace(placeIndex);
}

} // namespace brelvan
