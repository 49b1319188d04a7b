#pragma once

#include "framework/net/protocol/GameProtocol.h"

namespace brelvan {

/// The receiving half of GameProtocol: reads the fields of one server message and fires the protocol's signals for it.
/// It keeps nothing between messages, and all of a message's signals fire whatever their listeners do.
class ResponseDispatcher {
public:
    /// A message with an unknown code is only logged.
    static void resolveReceivedCommand(GameProtocol& protocol, std::string_view command);

private:
    struct Response {
        std::string_view code;
        std::string_view name;
        void (ResponseDispatcher::*handler)() const;
    };
    static const Response RESPONSES[];

    ResponseDispatcher(GameProtocol& protocol, std::string_view command);

    // Fields count from 1, and one that the message lacks reads as an empty one.
    const std::string& text(std::size_t field) const;
    std::string freeText(std::size_t field) const;
    int whole(std::size_t field) const;
    bool flag(std::size_t field) const;
    UserVOPtr user(std::size_t field) const;

    void addToLog(std::size_t field) const;
    void actWithoutChips(const Signal<int>& actionSignal) const;
    void actWithChips(const GameProtocol::ChipsSignal& actionSignal) const;

    void authorizeFail() const;
    void authorizeOk() const;
    void tableListClear() const;
    void tableList() const;
    void lobbyData() const;
    void confirmJoinToTable() const;
    void playerInfo() const;
    void standUpFromTable() const;
    void userJoinToTable() const;
    void showUserCards() const;
    void resetGame() const;
    void changeDealer() const;
    void userFold() const;
    void userRaise() const;
    void userWon() const;
    void updateChips() const;
    void userCall() const;
    void userCheck() const;
    void userAllIn() const;
    void transferChipsToCenter() const;
    void transferChipsToWinner() const;
    void showTableCards() const;
    void openUsersCards() const;
    void chatMessage() const;
    void updateUsersMoneyInPlay() const;
    void showTableContent() const;
    void logMessage() const;
    void showBidButtons() const;
    void currentPlayerIndex() const;
    void showMessageDialog() const;
    void updateTablePotAndChips() const;
    void showCashierDialog() const;
    void achievementGot() const;
    void headsUp() const;
    void userInfoByPlace() const;
    void showTournamentWinDialog() const;
    void updateUserInfo() const;
    void buddieRequest() const;
    void unlockAchievement() const;
    void userAchievements() const;
    void passwordRequired() const;
    void giftRequest() const;
    void sitOut() const;

    GameProtocol& _protocol;
    TextList _commandList;
};

} // namespace brelvan
