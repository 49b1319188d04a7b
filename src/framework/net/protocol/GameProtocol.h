#pragma once

#include "framework/lite/net/SocketRequester.h"
#include "framework/net/protocol/CommandParserUtil.h"
#include "framework/net/protocol/vo/GiftUserVO.h"

#include <functional>
#include <optional>

namespace brelvan {

class RequestMessage;

/// The client of the game server: a method for each request, and signals for what the server says. No request has a
/// result, and one made while offline is dropped.
///
/// Seats count from 0 and come from the server unchecked. Amounts are decimal texts. A field that a message lacks reads
/// as an empty one, so any user may be null.
class GameProtocol : public SocketRequester {
public:
    using ChipsSignal = Signal<int, std::string, std::string>;
    using BidButtonsSignal = Signal<int, std::string, std::string, std::string, std::string, std::string>;
    using BuddieRequestSignal = Signal<int, std::string, std::string, std::string, std::string, std::string>;

    GameProtocol();
    ~GameProtocol() override;

    void initialize(const std::string& serverURL, int port) override;
    void destroy() override;

    void authorize(std::string_view userId, std::string_view userPassword,
                   std::optional<std::string_view> clientsessionnumber = {});
    /// Anything but a TableKind letter asks for all kinds.
    void getTableList(std::string_view tableKind = {});
    void buyAndSitAtTable(std::string_view tableId, std::string_view sitNumber, std::string_view money, bool autobuy);
    void joinToTable(std::string_view tableId, std::string_view password = {});
    void getTableInfo(std::string_view roomId);
    void standUp();
    void sendPlayerInfo(std::string_view placeId, std::string_view valueOfCallMoney, const UserVO& userVO,
                        std::string_view moneyOnTable);
    void gotoLobby();
    void fold();
    void raise(std::string_view raiseValue);
    void call();
    void check();
    void allIn();
    void sendChatMessage(std::string_view message);
    void getTableContent(std::string_view roomId);
    void playNow();
    void createPrivateRoom(std::string_view roomName, std::string_view roomPassword, std::string_view minBuyin,
                           std::string_view maxBuyin, std::string_view smallBlind, std::string_view bigBlind,
                           std::string_view maxPlayers);
    void headsUp(int headsUpRequestType, const UserVO& userVO);
    void getUserInfoByPlace(int placeIndex);
    void updateUserInfo();
    /// `playerNumber` is the other user's id.
    void buddiesRequest_sendRequest(std::string_view playerNumber);
    void buddiesRequest_accept(std::string_view userId);
    void buddiesRequest_cancel(std::string_view userId);
    void buddiesRequest_ignore(std::string_view userId);
    void getAchievements();
    void setAutomuckStatus(bool isAutomuck);
    void showHideCards(bool isShowCards);
    void giftRequest_sendGift(std::string_view userId = {}, std::string_view giftImageURL = {});
    void giftRequest_acceptGift();
    void setSitOut(bool isSitOut);

    /// (isSuccess, userVO, reason) The user comes with a success, the reason with a failure.
    Signal<bool, UserVOPtr, std::string>& authorizeResultSignal() { return _authorizeResultSignal; }
    /// (tableVOList) More tables for the list, or nothing to clear it.
    Signal<std::optional<std::vector<TableVO>>>& tableListReceiveSignal() { return _tableListReceiveSignal; }
    /// (casinoName, usersOnline)
    Signal<std::string, std::string>& lobbyDataChangeSignal() { return _lobbyDataChangeSignal; }
    /// (joinedTableVO) Null when the join was refused.
    Signal<JoinedTableVOPtr>& joinedToTableSignal() { return _joinedToTableSignal; }
    /// (placeVO)
    Signal<PlaceVO>& placeInfoChangeSignal() { return _placeInfoChangeSignal; }
    /// (userId)
    Signal<std::string>& standUpFromTableSignal() { return _standUpFromTableSignal; }
    /// (placeIndex, userVO)
    Signal<int, UserVOPtr>& userJoinedToTableSignal() { return _userJoinedToTableSignal; }
    /// (userIndex, userCardList, playerIndexList) A new hand; the seats dealt in are texts, and some may be empty.
    Signal<int, TextList, TextList>& showUserCardsSignal() { return _showUserCardsSignal; }
    /// The hand is over.
    Signal<>& resetGameSignal() { return _resetGameSignal; }
    /// (dealerIndex, smallBlindIndex, bigBlindIndex, isAnimate)
    Signal<int, int, int, bool>& changeDealerAndBlindsSignal() { return _changeDealerAndBlindsSignal; }
    /// (userIndex)
    Signal<int>& userFoldSignal() { return _userFoldSignal; }
    /// (userIndex, chipsValue, updatePlayerChips) The chips put in, and those the player has left.
    ChipsSignal& userRaiseSignal() { return _userRaiseSignal; }
    /// (userIndex, chipsValueWon, chipsValueAfter)
    ChipsSignal& userWonSignal() { return _userWonSignal; }
    /// (userIndex, chipsValue)
    Signal<int, std::string>& updateChipsSignal() { return _updateChipsSignal; }
    /// (userIndex, chipsValue, updatePlayerChips)
    ChipsSignal& userCallSignal() { return _userCallSignal; }
    /// (userIndex)
    Signal<int>& userCheckSignal() { return _userCheckSignal; }
    /// (userIndex, chipsValue, updatePlayerChips)
    ChipsSignal& userAllInSignal() { return _userAllInSignal; }
    /// (userIndex, chipsValue) The chips that lie in front of a seat.
    Signal<int, std::string>& userChipsPotChangeSignal() { return _userChipsPotChangeSignal; }
    /// (potValue) Empty when the dealer changes.
    Signal<std::string>& updatePotValueSignal() { return _updatePotValueSignal; }
    /// (smallBlind, bigBlind)
    Signal<std::string, std::string>& updateStakeValuesSignal() { return _updateStakeValuesSignal; }
    /// (chipsValue)
    Signal<std::string>& transferChipsToCenterSignal() { return _transferChipsToCenterSignal; }
    /// (userIndex, chipsValueWon, chipsValueAfter)
    ChipsSignal& transferChipsToWinnerSignal() { return _transferChipsToWinnerSignal; }
    /// (tableCardSelectList, userCardSelectList, tableCardsDescription) "1" marks a card of the winning hand.
    Signal<TextList, SeatList<TextList>, std::string>& showWinningCardsSignal() { return _showWinningCardsSignal; }
    /// (cardList) The whole board so far.
    Signal<TextList>& showTableCardsSignal() { return _showTableCardsSignal; }
    /// (placeCardsVOList) The card codes of each seat.
    Signal<SeatList<TextList>>& openUserCardsSignal() { return _openUserCardsSignal; }
    /// (userName, message, userColorIndex) The colour index is the speaker's seat.
    Signal<std::string, std::string, int>& addChatMessageSignal() { return _addChatMessageSignal; }
    /// (usersMoneyInPlayList)
    Signal<SeatList<std::string>>& updateUsersMoneyInPlaySignal() { return _updateUsersMoneyInPlaySignal; }
    /// (tableId, tableKind, userVOList)
    Signal<std::string, std::string, SeatList<UserVOPtr>>& tableContentReceiveSignal() {
        return _tableContentReceiveSignal;
    }
    /// (message)
    Signal<std::string>& addToLogSignal() { return _addToLogSignal; }
    /// (bidButtonsState, callValue, raiseMin, raiseMax, raiseStep, handText)
    BidButtonsSignal& showBidButtonsSignal() { return _showBidButtonsSignal; }
    /// (playerIndex)
    Signal<int>& currentPlayerIndexChangeSignal() { return _currentPlayerIndexChangeSignal; }
    /// (message, isReload)
    Signal<std::string, bool>& showMessageDialogSignal() { return _showMessageDialogSignal; }
    /// (tableChipsValue)
    Signal<std::string>& updateTableChipsSignal() { return _updateTableChipsSignal; }
    Signal<>& hidePleaseWaitPopupSignal() { return _hidePleaseWaitPopupSignal; }
    /// (sitIndex)
    Signal<int>& showCashierDialogSignal() { return _showCashierDialogSignal; }
    /// (playerIndex, achievementNumber)
    Signal<int, std::string>& achievementGotSignal() { return _achievementGotSignal; }
    /// (headsUpRequestType, userVO, dialogMode) The mode is -1 for a type that has none.
    Signal<int, UserVOPtr, int>& showHeadsUpDialogSignal() { return _showHeadsUpDialogSignal; }
    /// (userVO, isBuddieAdded)
    Signal<UserVOPtr, bool>& userInfoByPlaceResponseSignal() { return _userInfoByPlaceResponseSignal; }
    /// (place, wonChipsValue)
    Signal<std::string, std::string>& showSitngoPlaceDialogSignal() { return _showSitngoPlaceDialogSignal; }
    /// (userVO)
    Signal<UserVOPtr>& updateUserInfoSignal() { return _updateUserInfoSignal; }
    /// (buddieRequestType, senderImageURL, senderName, senderId, receiverName, receiverImageURL) What a type does not
    /// carry is empty.
    BuddieRequestSignal& showBuddieRequestDialogSignal() { return _showBuddieRequestDialogSignal; }
    /// (achievement, achievementNumber, achievementTotal)
    Signal<std::string, std::string, std::string>& unlockAchievementSignal() { return _unlockAchievementSignal; }
    /// (achievementList)
    Signal<TextList>& showAchievementsDialogSignal() { return _showAchievementsDialogSignal; }
    Signal<>& showPrivatePasswordDialogSignal() { return _showPrivatePasswordDialogSignal; }
    /// (sender, receiver, giftImageURL)
    Signal<GiftUserVO, GiftUserVO, std::string>& showCofirmGiftDialogSignal() { return _showCofirmGiftDialogSignal; }
    /// (placeIndex, giftImageURL)
    Signal<int, std::string>& showUserGiftSignal() { return _showUserGiftSignal; }
    /// (isSitOut, userId)
    Signal<bool, std::string>& sitOutChangeSignal() { return _sitOutChangeSignal; }

    /// Answers a confirmed join by asking for the table's info.
    bool isGetTableInfoOnJoinTable = false;
    /// Leaves it to the listener of a reload message to close the connection and to stop reconnecting.
    bool isDontChangeReconnectFlag = false;
    /// The user's vibration setting, asked whenever the turn comes to the user.
    std::function<bool()> isVibrationOn = [] { return true; };

private:
    void buddiesRequest(int buddieRequestType, std::string_view userId);
    void giftRequest(int giftRequestType, std::string_view userId = {}, std::string_view giftImageURL = {});
    void request(std::string_view label, const RequestMessage& message, std::string_view logDetail = {});

    void receiveDataSignalHandler(const std::string& data);

    Signal<bool, UserVOPtr, std::string> _authorizeResultSignal;
    Signal<std::optional<std::vector<TableVO>>> _tableListReceiveSignal;
    Signal<std::string, std::string> _lobbyDataChangeSignal;
    Signal<JoinedTableVOPtr> _joinedToTableSignal;
    Signal<PlaceVO> _placeInfoChangeSignal;
    Signal<std::string> _standUpFromTableSignal;
    Signal<int, UserVOPtr> _userJoinedToTableSignal;
    Signal<int, TextList, TextList> _showUserCardsSignal;
    Signal<> _resetGameSignal;
    Signal<int, int, int, bool> _changeDealerAndBlindsSignal;
    Signal<int> _userFoldSignal;
    ChipsSignal _userRaiseSignal;
    ChipsSignal _userWonSignal;
    Signal<int, std::string> _updateChipsSignal;
    ChipsSignal _userCallSignal;
    Signal<int> _userCheckSignal;
    ChipsSignal _userAllInSignal;
    Signal<int, std::string> _userChipsPotChangeSignal;
    Signal<std::string> _updatePotValueSignal;
    Signal<std::string, std::string> _updateStakeValuesSignal;
    Signal<std::string> _transferChipsToCenterSignal;
    ChipsSignal _transferChipsToWinnerSignal;
    Signal<TextList, SeatList<TextList>, std::string> _showWinningCardsSignal;
    Signal<TextList> _showTableCardsSignal;
    Signal<SeatList<TextList>> _openUserCardsSignal;
    Signal<std::string, std::string, int> _addChatMessageSignal;
    Signal<SeatList<std::string>> _updateUsersMoneyInPlaySignal;
    Signal<std::string, std::string, SeatList<UserVOPtr>> _tableContentReceiveSignal;
    Signal<std::string> _addToLogSignal;
    BidButtonsSignal _showBidButtonsSignal;
    Signal<int> _currentPlayerIndexChangeSignal;
    Signal<std::string, bool> _showMessageDialogSignal;
    Signal<std::string> _updateTableChipsSignal;
    Signal<> _hidePleaseWaitPopupSignal;
    Signal<int> _showCashierDialogSignal;
    Signal<int, std::string> _achievementGotSignal;
    Signal<int, UserVOPtr, int> _showHeadsUpDialogSignal;
    Signal<UserVOPtr, bool> _userInfoByPlaceResponseSignal;
    Signal<std::string, std::string> _showSitngoPlaceDialogSignal;
    Signal<UserVOPtr> _updateUserInfoSignal;
    BuddieRequestSignal _showBuddieRequestDialogSignal;
    Signal<std::string, std::string, std::string> _unlockAchievementSignal;
    Signal<TextList> _showAchievementsDialogSignal;
    Signal<> _showPrivatePasswordDialogSignal;
    Signal<GiftUserVO, GiftUserVO, std::string> _showCofirmGiftDialogSignal;
    Signal<int, std::string> _showUserGiftSignal;
    Signal<bool, std::string> _sitOutChangeSignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan
