/*
 * Ties the server protocol to the screens: signals from the protocol become stored state and then
 * signals of this class, and calls from the screens become commands. A new connection logs in with
 * the stored id and password, and the answer sets the user before anyone is told of it. Tables
 * arrive in batches and are kept twice, once in full and once as the filtered rows for the lobby,
 * so a change of filter can rebuild the rows from what is already here. Selecting a room asks for
 * its players, and only an answer for the room still selected is passed on. State is stored before
 * the matching signal fires, so a listener that reads it back gets the new value.
 */
#include "app/model/ProtocolModel.h"

#include "app/constants/MainConstants.h"
#include "app/helpers/JSCallHelper.h"
#include "app/helpers/PopupHelper.h"
#include "app/model/MainModel.h"
#include "app/model/PokerCodec.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/utils/FormatUtil.h"

#include <algorithm>

namespace brelvan {

namespace {

// A table with players "3" and max_users "9" shows "3/9". The id becomes a number here, and
// joinTable() turns it back into text for the server.
TableListRow rowOf(const TableVO& table) {
    const auto chips = FormatUtil::formatChipsWithNames;
    return {.ID = toInt(table.id),
            .Room = table.name,
            .Stakes = chips(table.small_blind) + "/" + chips(table.big_blind),
            .Players = table.players + "/" + table.max_users,
            .MinBuy = chips(table.min_buy),
            .MaxBuy = chips(table.max_buy)};
}

} // namespace

// May be called again: the setup runs once, but each call with a model connects.
void ProtocolModel::initialize() {
    // The port and the casino signal both come from the model. Returning before the flag is set
    // lets a later call, with the model in place, still do the whole setup.
    if (!model) {
        Logger::log(
            Logger::WARN,
            "WARNING! ProtocolModel.model:MainModel property is not set before initialize() called! model:", "null");
        return;
    }
    // The exchange yields the old flag, so this block is entered once; subscribing twice would run
    // the handlers twice for each message.
    if (!std::exchange(_isInitialized, true)) {
        _protocol.isReconnect = true;
        _protocol.setCodec(std::make_shared<PokerCodec>());
        subscribe();
    }
    protocolConnect();
}

void ProtocolModel::subscribe() {
    using Self = ProtocolModel;
    _subscriptions.add(model->casinoChangeSignal(), this, &Self::model_casinoChangeSignalHandler);

    _subscriptions.add(_protocol.startConnectSignal(), this, &Self::protocol_startConnectSignalHandler);
    _subscriptions.add(_protocol.connectSignal(), this, &Self::protocol_connectSignalHandler);
    // A lost connection and an error are announced alike but for the last flag, which is true for
    // an error.
    _subscriptions.add(_protocol.disconnectSignal(), [this] { announceConnection(false); });
    _subscriptions.add(_protocol.errorSignal(), [this] { announceConnection(true); });
    _subscriptions.add(_protocol.authorizeResultSignal(), this, &Self::protocol_authorizeResultSignalHandler);

    _subscriptions.add(_protocol.tableListReceiveSignal(), this, &Self::protocol_tableListReceiveSignalHandler);
    _subscriptions.add(_protocol.tableContentReceiveSignal(), this, &Self::protocol_tableContentReceiveSignalHandler);
    _subscriptions.add(_protocol.joinedToTableSignal(), this, &Self::protocol_joinedToTableSignalHandler);
    _subscriptions.add(_protocol.updateUserInfoSignal(), this, &Self::setCurrentUserVO);
    // Only stored, with no signal of its own; isCurrentUserInTurn() reads it on demand.
    _subscriptions.add(_protocol.currentPlayerIndexChangeSignal(),
                       [this](int seat) { _currentInTurnPlaceIndex = seat; });

    _subscriptions.add(_protocol.showMessageDialogSignal(), this, &Self::protocol_showMessageDialogSignalHandler);
    _subscriptions.add(_protocol.hidePleaseWaitPopupSignal(), &PopupHelper::pleaseWaitPopupHide);
    _subscriptions.add(_protocol.showCashierDialogSignal(), this, &Self::takeSeatAttempt);
    _subscriptions.add(_protocol.showAchievementsDialogSignal(), &PopupHelper::achievementsPopupShow);
    _subscriptions.add(_protocol.showPrivatePasswordDialogSignal(), &PopupHelper::privatePasswordPopupShow);
    _subscriptions.add(_protocol.showSitngoPlaceDialogSignal(), [](const std::string& place, const std::string& won) {
        PopupHelper::sitngoPlaceDialogShow(toInt(place), won);
    });
}

// The port is read from the model on each call, which is how a change of casino takes effect.
void ProtocolModel::protocolConnect() {
    _protocol.initialize(MainConstants::SOCKET_SERVER_URL(), model->socketPort());
    _protocol.connect();
}

void ProtocolModel::disconnect() {
    // The timer and the flag come before close(), so that whatever closing sets off already finds
    // reconnecting switched off.
    _protocol.stopReconnectTimer();
    _protocol.isReconnect = false;
    _protocol.close();
}

void ProtocolModel::announceConnection(bool isFailed) {
    _connectionChangeSignal.dispatch(_protocol.isConnecting(), isConnected(), isFailed);
}

void ProtocolModel::setCurrentUserVO(const UserVOPtr& userVO) {
    // Compares pointers, not contents: the same object changed in place is not announced, while a
    // new object with equal values is.
    if (userVO == _currentUserVO)
        return;
    _currentUserVO = userVO;

    // Stands in for a missing user, so that after a refused login the page gets the default values
    // instead of keeping those of the previous user.
    const UserVO nobody;
    const UserVO& user = userVO ? *userVO : nobody;
    const std::string session = model ? model->clientsessionnumber : "";
    JSCallHelper::creditsChange(session, FormatUtil::formatChips(user.credit));
    JSCallHelper::levelChange(session, user.level);
    JSCallHelper::achievNumChange(session, user.achiv_count, user.achiv_count_all);
    _currentUserVOChangeSignal.dispatch(userVO);
}

std::string ProtocolModel::currentUserId() const {
    return _currentUserVO ? _currentUserVO->userId() : "";
}

std::string ProtocolModel::currentUserCredit() const {
    return _currentUserVO ? _currentUserVO->credit : "";
}

void ProtocolModel::setDisplayTableKind(const std::string& tableKind) {
    _displayTableKind = tableKind;
    // Having no list, as opposed to an empty one, makes the next batch start a new list instead of
    // being added to the old.
    setTableVOList(std::nullopt);
    refreshTableList();
}

void ProtocolModel::setIsHideEmptyTables(bool isHidden) {
    changeFilter(_isHideEmptyTables, isHidden);
}

void ProtocolModel::setIsHideFullTables(bool isHidden) {
    changeFilter(_isHideFullTables, isHidden);
}

// The filter is a reference to one of the two members, already overwritten when the old value is
// compared. Setting the same value again sends and announces nothing.
void ProtocolModel::changeFilter(bool& filter, bool isOn) {
    if (std::exchange(filter, isOn) == isOn)
        return;
    refreshTableList();
    // Filters the tables already held at once, without waiting for the server's answer.
    invalidateDisplayTableVOList();
}

void ProtocolModel::setTableVOList(std::optional<std::vector<TableVO>> tableVOList) {
    // Clearing what is already clear stays silent. An empty list still counts as a list and is
    // announced.
    if (!tableVOList && !_tableVOList)
        return;
    _tableVOList = std::move(tableVOList);
    invalidateDisplayTableVOList();
}

void ProtocolModel::invalidateDisplayTableVOList() {
    _displayTableVOList.clear();
    if (_tableVOList)
        appendRows(*_tableVOList);
    _displayTableVOListChangeSignal.dispatch(_displayTableVOList);
}

// Only adds rows. Callers clear the old ones if needed and dispatch the signal themselves.
void ProtocolModel::appendRows(const std::vector<TableVO>& tableVOList) {
    for (const TableVO& table : tableVOList) {
        // With full tables hidden, 9 players of 9 drop the table and 8 of 9 keep it.
        const bool isHidden = (_isHideEmptyTables && table.playersNum() == 0) ||
                              (_isHideFullTables && table.playersNum() >= table.maxPlayersNum());
        if (!isHidden)
            _displayTableVOList.push_back(rowOf(table));
    }
}

void ProtocolModel::setSelectedRoomIdToJoin(const std::string& roomId) {
    if (roomId == _selectedRoomIdToJoin)
        return;
    // Stored before the request, because the answer is matched against it. An empty id clears the
    // players on show and asks for nothing.
    _selectedRoomIdToJoin = roomId;
    _showTableContentSignal.dispatch(std::nullopt);
    if (!roomId.empty())
        _protocol.getTableContent(roomId);
}

void ProtocolModel::setJoinedTableVO(const JoinedTableVOPtr& joinedTableVO) {
    if (joinedTableVO == _joinedTableVO)
        return;
    _joinedTableVO = joinedTableVO;
    _joinedTableVOChangeSignal.dispatch(joinedTableVO);
}

void ProtocolModel::protocol_joinedToTableSignalHandler(const JoinedTableVOPtr& joinedTableVO) {
    // A refused join leaves the player where they were, so the table on screen stays the one to sit at.
    if (joinedTableVO)
        setJoinedTableVO(joinedTableVO);
}

void ProtocolModel::setUserIdByPlaceIndex(int placeIndex, const std::optional<std::string>& userId) {
    // Looked up before the map changes, since erasing would lose who sat there. If "42" leaves
    // seat 3, the signal carries 3, "42" and false. An id that is present but empty also announces
    // the former user, yet with true.
    const std::string announcedId = userId && !userId->empty() ? *userId : userIdAt(placeIndex).value_or("");
    if (userId)
        _userIdByPlaceIndexLookup[placeIndex] = *userId;
    else
        _userIdByPlaceIndexLookup.erase(placeIndex);
    _userSeatChangeSignal.dispatch(placeIndex, announcedId, userId.has_value());
}

std::optional<std::string> ProtocolModel::userIdAt(int placeIndex) const {
    const auto seat = _userIdByPlaceIndexLookup.find(placeIndex);
    return seat == _userIdByPlaceIndexLookup.end() ? std::nullopt : std::optional(seat->second);
}

bool ProtocolModel::isUserSitted() const {
    // The check for a user must come first, as the search reads the user's id through the pointer.
    return isAuthorized() && std::ranges::any_of(_userIdByPlaceIndexLookup, [this](const auto& seat) {
               return seat.second == _currentUserVO->userId();
           });
}

bool ProtocolModel::isCurrentUserByPlaceIndex(int placeIndex) const {
    // A missing optional equals no string, so a seat without an entry does not match the empty id
    // of a missing user.
    return userIdAt(placeIndex) == currentUserId();
}

void ProtocolModel::muteUser(const std::string& userId) {
    // An empty id must stay out of the set: isUserMutedByPlaceIndex() looks up an empty id for a
    // seat without an entry, which would then count as muted.
    if (!userId.empty())
        _mutedUserIdList.insert(userId);
}

void ProtocolModel::unmuteUser(const std::string& userId) {
    _mutedUserIdList.erase(userId);
}

bool ProtocolModel::isUserMutedByPlaceIndex(int placeIndex) const {
    return isUserMuted(userIdAt(placeIndex).value_or(""));
}

void ProtocolModel::takeSeatAttempt(int placeIndex) {
    PopupHelper::cashierDialogShow(_joinedTableVO, currentUserCredit(), placeIndex);
}

void ProtocolModel::joinSelectedTable(std::string_view password) {
    if (!_selectedRoomIdToJoin.empty())
        _protocol.joinToTable(_selectedRoomIdToJoin, password);
}

void ProtocolModel::getTableInfo() {
    if (_joinedTableVO)
        _protocol.getTableInfo(_joinedTableVO->table_id);
}

void ProtocolModel::buyAndSitAtTable(int placeIndex, std::string_view money) {
    if (_joinedTableVO)
        _protocol.buyAndSitAtTable(_joinedTableVO->table_id, std::to_string(placeIndex), money, false);
}

void ProtocolModel::createRoom(std::string_view roomName, std::string_view roomPassword, std::string_view minBuyin,
                               std::string_view maxBuyin, std::string_view smallBlind, std::string_view bigBlind,
                               std::string_view maxPlayers) {
    _protocol.createPrivateRoom(roomName, roomPassword, minBuyin, maxBuyin, smallBlind, bigBlind, maxPlayers);
}

void ProtocolModel::sendGift(std::string_view recipientUserId, std::string_view giftImageURL) {
    _protocol.giftRequest_sendGift(recipientUserId, giftImageURL);
}

void ProtocolModel::model_casinoChangeSignalHandler() {
    Logger::log(Logger::FLOW, "[ProtocolModel] casino change, port:", _protocol.port(), "->", model->socketPort());
    // The old connection goes before the new port is set. The subscriptions are not made again
    // here, so they have to outlast destroy().
    _protocol.destroy();
    protocolConnect();
}

void ProtocolModel::protocol_startConnectSignalHandler() {
    // The dialog stays up through connecting and login, and comes down with the answer to the
    // login.
    PopupHelper::reconnectionDialogShow();
    announceConnection(false);
}

void ProtocolModel::protocol_connectSignalHandler() {
    _protocol.authorize(userIdAuthorize, passwordAuthorize);
    announceConnection(false);
}

void ProtocolModel::protocol_authorizeResultSignalHandler(bool isSuccess, const UserVOPtr& userVO) {
    PopupHelper::reconnectionDialogHide();
    // Set before the three signals, so their listeners find isAuthorized() already settled. A
    // refusal removes the user, whatever came with it.
    setCurrentUserVO(isSuccess ? userVO : nullptr);
    _authorizeSignal.dispatch(isSuccess);
    _gotoLobbySignal.dispatch();
    _afterLogin.dispatch();
}

void ProtocolModel::protocol_tableListReceiveSignalHandler(const std::optional<std::vector<TableVO>>& batch) {
    // No batch clears the list, and the first batch after that becomes the list.
    if (!batch || !_tableVOList) {
        setTableVOList(batch);
        return;
    }
    // A long list comes in many batches, and the rows of the earlier ones stay as they are.
    _tableVOList->insert(_tableVOList->end(), batch->begin(), batch->end());
    // Only the new tables are filtered: after 50 tables, a batch of 30 checks 30, not 80. The
    // earlier rows still fit, because a change of filter rebuilds them all. The signal then
    // carries the whole list.
    appendRows(*batch);
    _displayTableVOListChangeSignal.dispatch(_displayTableVOList);
}

void ProtocolModel::protocol_tableContentReceiveSignalHandler(const std::string& tableId,
                                                              const std::string& /*tableKind*/,
                                                              const SeatList<UserVOPtr>& userVOList) {
    // Drops an answer that comes after another room was selected. The check for empty keeps an
    // answer without an id from matching when no room is selected.
    if (!tableId.empty() && tableId == _selectedRoomIdToJoin)
        _showTableContentSignal.dispatch(userVOList);
}

void ProtocolModel::protocol_showMessageDialogSignalHandler(const std::string& message, bool isReload) {
    // Disconnecting first keeps the session from reconnecting by itself behind the message.
    if (isReload)
        disconnect();
    PopupHelper::messagePopupShow(message, isReload);
}

} // namespace brelvan
