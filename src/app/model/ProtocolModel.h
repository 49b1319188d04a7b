#pragma once

#include "app/model/TableListRow.h"
#include "framework/lite/utils/Object.h"
#include "framework/net/protocol/GameProtocol.h"

#include <map>
#include <set>

namespace brelvan {

class MainModel;

/// The session with the game server. It logs in on every connection, keeps the user, the lobby's tables, the joined
/// table and its seats, and has a method for each command that the screens send.
///
/// It hears every message before the screens do, so its state is already up to date when they react.
class ProtocolModel : public Object {
public:
    using TableListRows = std::vector<TableListRow>;

    static constexpr char NAME[] = "protocolModel";

    /// Connects, and logs in with the stored id and password. Needs `model`.
    void initialize();
    /// Closes the connection, or gives up the attempt, and switches reconnecting off.
    void disconnect();

    GameProtocol& gameProtocol() { return _protocol; }
    bool isConnected() const { return _protocol.isConnected(); }
    bool isAuthorized() const { return _currentUserVO != nullptr; }

    const UserVOPtr& currentUserVO() const { return _currentUserVO; }
    void setCurrentUserVO(const UserVOPtr& userVO);
    /// This and the next are empty without a user.
    std::string currentUserId() const;
    std::string currentUserCredit() const;

    /// A TableKind. Every set empties the list and asks for it anew.
    const std::string& displayTableKind() const { return _displayTableKind; }
    void setDisplayTableKind(const std::string& tableKind);
    bool isHideEmptyTables() const { return _isHideEmptyTables; }
    void setIsHideEmptyTables(bool isHidden);
    bool isHideFullTables() const { return _isHideFullTables; }
    void setIsHideFullTables(bool isHidden);
    const std::optional<std::vector<TableVO>>& tableVOList() const { return _tableVOList; }
    void setTableVOList(std::optional<std::vector<TableVO>> tableVOList);
    /// The tables that pass the filters, in the order received.
    const TableListRows& displayTableVOList() const { return _displayTableVOList; }

    /// Empty for none. Selecting a room asks who sits there.
    const std::string& selectedRoomIdToJoin() const { return _selectedRoomIdToJoin; }
    void setSelectedRoomIdToJoin(const std::string& roomId);

    /// The table of the last accepted join, also after leaving it; a refused join keeps it. Null before the first.
    const JoinedTableVOPtr& joinedTableVO() const { return _joinedTableVO; }
    void setJoinedTableVO(const JoinedTableVOPtr& joinedTableVO);

    /// No id empties the seat.
    void setUserIdByPlaceIndex(int placeIndex, const std::optional<std::string>& userId);
    bool isUserSitted() const;
    bool isCurrentUserByPlaceIndex(int placeIndex) const;
    bool isCurrentUserInTurn() const { return isCurrentUserByPlaceIndex(_currentInTurnPlaceIndex); }

    void muteUser(const std::string& userId);
    void unmuteUser(const std::string& userId);
    bool isUserMuted(const std::string& userId) const { return _mutedUserIdList.contains(userId); }
    bool isUserMutedByPlaceIndex(int placeIndex) const;

    /// Opens the cashier for that seat; sends nothing.
    void takeSeatAttempt(int placeIndex);

    void refreshTableList() { _protocol.getTableList(_displayTableKind); }
    void joinTable(int roomId) { _protocol.joinToTable(std::to_string(roomId)); }
    /// Sends nothing while no room is selected.
    void joinSelectedTable(std::string_view password = {});
    /// This and the next send nothing while no table is joined.
    void getTableInfo();
    void buyAndSitAtTable(int placeIndex, std::string_view money);
    void standUp() { _protocol.standUp(); }
    void gotoLobby() { _protocol.gotoLobby(); }
    void fold() { _protocol.fold(); }
    void raise(std::string_view raiseValue) { _protocol.raise(raiseValue); }
    void call() { _protocol.call(); }
    void check() { _protocol.check(); }
    void allIn() { _protocol.allIn(); }
    void playNow() { _protocol.playNow(); }
    void createRoom(std::string_view roomName, std::string_view roomPassword, std::string_view minBuyin,
                    std::string_view maxBuyin, std::string_view smallBlind, std::string_view bigBlind,
                    std::string_view maxPlayers);
    void getUserInfoByPlace(int placeIndex) { _protocol.getUserInfoByPlace(placeIndex); }
    void updateUserInfo() { _protocol.updateUserInfo(); }
    void buddiesRequest_sendRequest(std::string_view userId) { _protocol.buddiesRequest_sendRequest(userId); }
    void buddiesRequest_accept(std::string_view userId) { _protocol.buddiesRequest_accept(userId); }
    void buddiesRequest_cancel(std::string_view userId) { _protocol.buddiesRequest_cancel(userId); }
    void buddiesRequest_ignore(std::string_view userId) { _protocol.buddiesRequest_ignore(userId); }
    void setAutomuckStatus(bool isAutomuck) { _protocol.setAutomuckStatus(isAutomuck); }
    void showCardsOnGameOver() { _protocol.showHideCards(true); }
    void hideCardsOnGameOver() { _protocol.showHideCards(false); }
    void sendGift(std::string_view recipientUserId, std::string_view giftImageURL);
    void acceptGift() { _protocol.giftRequest_acceptGift(); }

    /// (isConnecting, isConnected, isFailed)
    Signal<bool, bool, bool>& connectionChangeSignal() { return _connectionChangeSignal; }
    Signal<UserVOPtr>& currentUserVOChangeSignal() { return _currentUserVOChangeSignal; }
    /// (isSuccess) Every answer to a login, also a refusal, fires this and the next two, in this order.
    Signal<bool>& authorizeSignal() { return _authorizeSignal; }
    Signal<>& gotoLobbySignal() { return _gotoLobbySignal; }
    Signal<>& afterLogin() { return _afterLogin; }
    Signal<TableListRows>& displayTableVOListChangeSignal() { return _displayTableVOListChangeSignal; }
    /// The players of the selected room; nothing when another room has just been selected.
    Signal<std::optional<SeatList<UserVOPtr>>>& showTableContentSignal() { return _showTableContentSignal; }
    Signal<JoinedTableVOPtr>& joinedTableVOChangeSignal() { return _joinedTableVOChangeSignal; }
    /// (placeIndex, userId, isSitted) For an emptied seat the id is that of the user who sat there.
    Signal<int, std::string, bool>& userSeatChangeSignal() { return _userSeatChangeSignal; }

    MainModel* model = nullptr;
    std::string userIdAuthorize;
    std::string passwordAuthorize;

private:
    void subscribe();
    void protocolConnect();
    void announceConnection(bool isFailed);
    void changeFilter(bool& filter, bool isOn);
    void appendRows(const std::vector<TableVO>& tableVOList);
    void invalidateDisplayTableVOList();
    std::optional<std::string> userIdAt(int placeIndex) const;

    void model_casinoChangeSignalHandler();
    void protocol_startConnectSignalHandler();
    void protocol_connectSignalHandler();
    void protocol_authorizeResultSignalHandler(bool isSuccess, const UserVOPtr& userVO);
    void protocol_tableListReceiveSignalHandler(const std::optional<std::vector<TableVO>>& batch);
    void protocol_tableContentReceiveSignalHandler(const std::string& tableId, const std::string& tableKind,
                                                   const SeatList<UserVOPtr>& userVOList);
    void protocol_joinedToTableSignalHandler(const JoinedTableVOPtr& joinedTableVO);
    void protocol_showMessageDialogSignalHandler(const std::string& message, bool isReload);

    GameProtocol _protocol;
    bool _isInitialized = false;
    UserVOPtr _currentUserVO;

    std::string _displayTableKind;
    bool _isHideEmptyTables = false;
    bool _isHideFullTables = false;
    std::optional<std::vector<TableVO>> _tableVOList;
    TableListRows _displayTableVOList;
    std::string _selectedRoomIdToJoin;

    JoinedTableVOPtr _joinedTableVO;
    int _currentInTurnPlaceIndex = -1;
    std::map<int, std::string> _userIdByPlaceIndexLookup;
    std::set<std::string> _mutedUserIdList;

    Signal<bool, bool, bool> _connectionChangeSignal;
    Signal<UserVOPtr> _currentUserVOChangeSignal;
    Signal<bool> _authorizeSignal;
    Signal<> _gotoLobbySignal;
    Signal<> _afterLogin;
    Signal<TableListRows> _displayTableVOListChangeSignal;
    Signal<std::optional<SeatList<UserVOPtr>>> _showTableContentSignal;
    Signal<JoinedTableVOPtr> _joinedTableVOChangeSignal;
    Signal<int, std::string, bool> _userSeatChangeSignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan
