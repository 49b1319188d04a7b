/*
 * Turns one message from the server into signals of the GameProtocol. The message is split into
 * fields, field 0 is looked up as the code in RESPONSES, and the handler found there reads the
 * other fields by position and dispatches them. The small readers at the top convert a field to
 * the type that a signal wants, and two shared helpers serve the player actions that have the same
 * layout. A few handlers also act on the protocol or the device: they ask for table info, close
 * the connection or vibrate.
 */
#include "framework/net/protocol/ResponseDispatcher.h"

#include "framework/lite/utils/log/Logger.h"
#include "framework/net/protocol/constants/BidButtonsState.h"
#include "framework/net/protocol/constants/BuddieRequestType.h"
#include "framework/net/protocol/constants/CommandResponse.h"
#include "framework/net/protocol/constants/GiftRequestType.h"
#include "framework/net/protocol/constants/HeadsUpRequestType.h"
#include "platform/core/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/System.h"

#include <algorithm>

namespace brelvan {

namespace {

using Parser = CommandParserUtil;

constexpr Milliseconds TURN_VIBRATION = 400;

// Translates the type in a heads-up message into the dialog's own numbering, which is separate
// from the type's value. A type not listed here gives -1, and headsUp() still fires its signal
// with it.
int headsUpDialogMode(int headsUpRequestType) {
    switch (headsUpRequestType) {
    case HeadsUpRequestType::HIDE_DIALOG: return 1;
    case HeadsUpRequestType::USER_DECLINE_CHALLENGE: return 2;
    case HeadsUpRequestType::USER_ACCEPT_CHALLENGE: return 3;
    case HeadsUpRequestType::CHALLENGE_SENT: return 4;
    case HeadsUpRequestType::SHOW_WAIT_DIALOG: return 5;
    default: return -1;
    }
}

} // namespace

// Ties each code to its handler; the name is used only in the log. The search runs from the top
// and stops at the first match, so a code entered twice would reach only its first handler. A new
// message needs an entry here as well as a handler.
const ResponseDispatcher::Response ResponseDispatcher::RESPONSES[] = {
    {CommandResponse::AUTHORIZE_FAIL, "AUTHORIZE_FAIL", &ResponseDispatcher::authorizeFail},
    {CommandResponse::AUTHORIZE_OK, "AUTHORIZE_OK", &ResponseDispatcher::authorizeOk},
    {CommandResponse::TABLE_LIST_CLEAR, "TABLE_LIST_CLEAR", &ResponseDispatcher::tableListClear},
    {CommandResponse::TABLE_LIST, "TABLE_LIST", &ResponseDispatcher::tableList},
    {CommandResponse::LOBBY_DATA, "LOBBY_DATA", &ResponseDispatcher::lobbyData},
    {CommandResponse::CONFIRM_JOIN_TO_TABLE, "CONFIRM_JOIN_TO_TABLE", &ResponseDispatcher::confirmJoinToTable},
    {CommandResponse::PLAYER_INFO, "PLAYER_INFO", &ResponseDispatcher::playerInfo},
    {CommandResponse::STAND_UP_FROM_TABLE, "STAND_UP_FROM_TABLE", &ResponseDispatcher::standUpFromTable},
    {CommandResponse::USER_JOIN_TO_TABLE, "USER_JOIN_TO_TABLE", &ResponseDispatcher::userJoinToTable},
    {CommandResponse::SHOW_USER_CARDS, "SHOW_USER_CARDS", &ResponseDispatcher::showUserCards},
    {CommandResponse::RESET_GAME, "RESET_GAME", &ResponseDispatcher::resetGame},
    {CommandResponse::CHANGE_DEALER, "CHANGE_DEALER", &ResponseDispatcher::changeDealer},
    {CommandResponse::USER_FOLD, "USER_FOLD", &ResponseDispatcher::userFold},
    {CommandResponse::USER_RAISE, "USER_RAISE", &ResponseDispatcher::userRaise},
    {CommandResponse::USER_WON, "USER_WON", &ResponseDispatcher::userWon},
    {CommandResponse::UPDATE_CHIPS, "UPDATE_CHIPS", &ResponseDispatcher::updateChips},
    {CommandResponse::USER_CALL, "USER_CALL", &ResponseDispatcher::userCall},
    {CommandResponse::USER_CHECK, "USER_CHECK", &ResponseDispatcher::userCheck},
    {CommandResponse::USER_ALL_IN, "USER_ALL_IN", &ResponseDispatcher::userAllIn},
    {CommandResponse::TRANSFER_CHIPS_TO_CENTER, "TRANSFER_CHIPS_TO_CENTER", &ResponseDispatcher::transferChipsToCenter},
    {CommandResponse::TRANSFER_CHIPS_TO_WINNER, "TRANSFER_CHIPS_TO_WINNER", &ResponseDispatcher::transferChipsToWinner},
    {CommandResponse::SHOW_TABLE_CARDS, "SHOW_TABLE_CARDS", &ResponseDispatcher::showTableCards},
    {CommandResponse::OPEN_USERS_CARDS, "OPEN_USERS_CARDS", &ResponseDispatcher::openUsersCards},
    {CommandResponse::CHAT_MESSAGE, "CHAT_MESSAGE", &ResponseDispatcher::chatMessage},
    {CommandResponse::UPDATE_USERS_MONEY_IN_PLAY, "UPDATE_USERS_MONEY_IN_PLAY",
     &ResponseDispatcher::updateUsersMoneyInPlay},
    {CommandResponse::SHOW_TABLE_CONTENT, "SHOW_TABLE_CONTENT", &ResponseDispatcher::showTableContent},
    {CommandResponse::LOG_MESSAGE, "LOG_MESSAGE", &ResponseDispatcher::logMessage},
    {CommandResponse::SHOW_BID_BUTTONS, "SHOW_BID_BUTTONS", &ResponseDispatcher::showBidButtons},
    {CommandResponse::CURRENT_PLAYER_INDEX, "CURRENT_PLAYER_INDEX", &ResponseDispatcher::currentPlayerIndex},
    {CommandResponse::SHOW_MESSAGE_DIALOG, "SHOW_MESSAGE_DIALOG", &ResponseDispatcher::showMessageDialog},
    {CommandResponse::UPDATE_TABLE_POT_AND_CHIPS, "UPDATE_TABLE_POT_AND_CHIPS",
     &ResponseDispatcher::updateTablePotAndChips},
    {CommandResponse::SHOW_CASHIER_DIALOG, "SHOW_CASHIER_DIALOG", &ResponseDispatcher::showCashierDialog},
    {CommandResponse::ACHIEVEMENT_GOT, "ACHIEVEMENT_GOT", &ResponseDispatcher::achievementGot},
    {CommandResponse::HEADS_UP, "HEADS_UP", &ResponseDispatcher::headsUp},
    {CommandResponse::USER_INFO_BY_PLACE_RESPONSE, "USER_INFO_BY_PLACE_RESPONSE", &ResponseDispatcher::userInfoByPlace},
    {CommandResponse::SHOW_TOURNAMENT_WIN_DIALOG, "SHOW_TOURNAMENT_WIN_DIALOG",
     &ResponseDispatcher::showTournamentWinDialog},
    {CommandResponse::UPDATE_USER_INFO, "UPDATE_USER_INFO", &ResponseDispatcher::updateUserInfo},
    {CommandResponse::BUDDIE_REQUEST, "BUDDIE_REQUEST", &ResponseDispatcher::buddieRequest},
    {CommandResponse::UNLOCK_ACHIEVEMENT, "UNLOCK_ACHIEVEMENT", &ResponseDispatcher::unlockAchievement},
    {CommandResponse::USER_ACHIEVEMENTS, "USER_ACHIEVEMENTS", &ResponseDispatcher::userAchievements},
    {CommandResponse::PASSWORD_REQUIRED, "PASSWORD_REQUIRED", &ResponseDispatcher::passwordRequired},
    {CommandResponse::GIFT_REQUEST, "GIFT_REQUEST", &ResponseDispatcher::giftRequest},
    {CommandResponse::SIT_OUT, "SIT_OUT", &ResponseDispatcher::sitOut},
};

// The dispatcher is a local that lives for this one command, so the references and views that
// handlers take into its fields hold until the handler returns.
void ResponseDispatcher::resolveReceivedCommand(GameProtocol& protocol, std::string_view command) {
    const ResponseDispatcher dispatcher(protocol, command);
    const auto* response = std::ranges::find(RESPONSES, std::string_view(dispatcher.text(0)), &Response::code);
    if (response == std::end(RESPONSES)) {
        Logger::log(Logger::FLOW, "<<@@ Unresolved command:", command);
        return;
    }
    Logger::log(Logger::FLOW, "<<@@", response->name, command);
    (dispatcher.*response->handler)();
}

ResponseDispatcher::ResponseDispatcher(GameProtocol& protocol, std::string_view command)
    : _protocol(protocol), _commandList(Parser::splitCommand(command)) {}

// Gives a reference, so the answer for a field beyond the end must outlive the call: that is why
// the empty string is static. With three entries in the list, text(2) is the last one and text(3)
// gives the empty string.
const std::string& ResponseDispatcher::text(std::size_t field) const {
    static const std::string missing;
    return field < _commandList.size() ? _commandList[field] : missing;
}

std::string ResponseDispatcher::freeText(std::size_t field) const {
    return Parser::prepareText(text(field));
}

int ResponseDispatcher::whole(std::size_t field) const {
    return toInt(text(field));
}

// Only the exact text "1" is true. Any other text, and a missing field, counts as false.
bool ResponseDispatcher::flag(std::size_t field) const {
    return text(field) == "1";
}

UserVOPtr ResponseDispatcher::user(std::size_t field) const {
    return Parser::parseUserData(text(field));
}

void ResponseDispatcher::addToLog(std::size_t field) const {
    _protocol.addToLogSignal().dispatch(freeText(field));
}

// Shared by fold and check. Field 1 is the seat, 2 the log line, 3 and 4 the small and big blind.
// The log line goes out before the action itself.
void ResponseDispatcher::actWithoutChips(const Signal<int>& actionSignal) const {
    addToLog(2);
    actionSignal.dispatch(whole(1));
    _protocol.updateStakeValuesSignal().dispatch(text(3), text(4));
}

// Shared by raise, call and all-in. Field 1 is the seat, 2 the chips put in, 3 the chips the
// player has left, 4 the pot, 5 the log line, 6 and 7 the blinds. Field 2 is sent twice: with the
// action, and as the chips that now lie in front of the seat.
void ResponseDispatcher::actWithChips(const GameProtocol::ChipsSignal& actionSignal) const {
    const int userIndex = whole(1);
    const std::string& chipsValue = text(2);
    addToLog(5);
    actionSignal.dispatch(userIndex, chipsValue, text(3));
    _protocol.userChipsPotChangeSignal().dispatch(userIndex, chipsValue);
    _protocol.updatePotValueSignal().dispatch(text(4));
    _protocol.updateStakeValuesSignal().dispatch(text(6), text(7));
}

// The reason is in field 2, and there is no user to pass on, so listeners must look at the success
// flag before they touch the user.
void ResponseDispatcher::authorizeFail() const {
    _protocol.authorizeResultSignal().dispatch(false, nullptr, text(2));
}

void ResponseDispatcher::authorizeOk() const {
    _protocol.authorizeResultSignal().dispatch(true, user(1), "");
}

// No value at all means "clear the list", which keeps it distinct from a list that happens to hold
// no tables.
void ResponseDispatcher::tableListClear() const {
    _protocol.tableListReceiveSignal().dispatch(std::nullopt);
}

void ResponseDispatcher::tableList() const {
    _protocol.tableListReceiveSignal().dispatch(Parser::parseTableList(_commandList));
}

// The message has the users online first and the casino name second, the reverse of the signal's
// order.
void ResponseDispatcher::lobbyData() const {
    _protocol.lobbyDataChangeSignal().dispatch(text(2), text(1));
}

// A refused join is still announced, as a null table, and the handler ends there because the steps
// below read from the table. On success the listeners get the table first, then the dealer and
// blinds, and only then may the table's info be requested.
void ResponseDispatcher::confirmJoinToTable() const {
    const JoinedTableVOPtr table = Parser::parseCofirmJoinToTable(_commandList);
    _protocol.joinedToTableSignal().dispatch(table);
    if (!table)
        return;
    // Someone who has just joined sees the dealer and blinds where they already are, so nothing is
    // animated, unlike in changeDealer().
    _protocol.changeDealerAndBlindsSignal().dispatch(table->dealerIndex(), table->smallBlindIndex(),
                                                     table->bigBlindIndex(), false);
    if (_protocol.isGetTableInfoOnJoinTable)
        _protocol.getTableInfo(table->tableId());
}

// The money on the table is part of the place, but it is also sent on its own because the chips in
// front of a seat have their own signal.
void ResponseDispatcher::playerInfo() const {
    const PlaceVO place = Parser::parsePlayerInfo(_commandList);
    _protocol.placeInfoChangeSignal().dispatch(place);
    _protocol.userChipsPotChangeSignal().dispatch(place.placeIndex(), place.money_on_table);
}

void ResponseDispatcher::standUpFromTable() const {
    _protocol.standUpFromTableSignal().dispatch(text(1));
}

void ResponseDispatcher::userJoinToTable() const {
    addToLog(3);
    _protocol.userJoinedToTableSignal().dispatch(whole(1), user(2));
}

// The message puts the cards in field 1 and the user's seat in field 2, while the signal wants the
// seat first. The seats dealt in stay texts.
void ResponseDispatcher::showUserCards() const {
    _protocol.showUserCardsSignal().dispatch(whole(2), Parser::parseCardList(text(1)), Parser::splitList(text(3)));
}

void ResponseDispatcher::resetGame() const {
    _protocol.resetGameSignal().dispatch();
}

// The pot text is emptied before the new dealer and blinds are announced, this time with
// animation.
void ResponseDispatcher::changeDealer() const {
    _protocol.updatePotValueSignal().dispatch("");
    _protocol.changeDealerAndBlindsSignal().dispatch(whole(1), whole(2), whole(3), true);
}

void ResponseDispatcher::userFold() const {
    actWithoutChips(_protocol.userFoldSignal());
}

void ResponseDispatcher::userRaise() const {
    actWithChips(_protocol.userRaiseSignal());
}

void ResponseDispatcher::userWon() const {
    _protocol.userWonSignal().dispatch(whole(1), text(2), text(3));
}

void ResponseDispatcher::updateChips() const {
    _protocol.updateChipsSignal().dispatch(whole(1), text(2));
}

void ResponseDispatcher::userCall() const {
    actWithChips(_protocol.userCallSignal());
}

void ResponseDispatcher::userCheck() const {
    actWithoutChips(_protocol.userCheckSignal());
}

void ResponseDispatcher::userAllIn() const {
    actWithChips(_protocol.userAllInSignal());
}

void ResponseDispatcher::transferChipsToCenter() const {
    _protocol.transferChipsToCenterSignal().dispatch(text(1));
}

// The log line is the last field but goes out first. Then come the chips for the winner, from
// fields 1 to 3, and after them the marks of the winning hand: field 4 for the board, 5 for the
// cards of each seat and 6 for the description.
void ResponseDispatcher::transferChipsToWinner() const {
    addToLog(7);
    _protocol.transferChipsToWinnerSignal().dispatch(whole(1), text(2), text(3));
    _protocol.showWinningCardsSignal().dispatch(Parser::splitList(text(4)), Parser::splitAssocCompoundList(text(5)),
                                                text(6));
}

void ResponseDispatcher::showTableCards() const {
    _protocol.showTableCardsSignal().dispatch(Parser::splitList(text(1), true));
}

void ResponseDispatcher::openUsersCards() const {
    _protocol.openUserCardsSignal().dispatch(Parser::splitAssocCompoundList(text(1)));
}

// Only the message goes through freeText(); the speaker's name is passed on as it came.
void ResponseDispatcher::chatMessage() const {
    _protocol.addChatMessageSignal().dispatch(text(1), freeText(2), whole(3));
}

void ResponseDispatcher::updateUsersMoneyInPlay() const {
    _protocol.updateUsersMoneyInPlaySignal().dispatch(Parser::parseUsersMoneyInPlay(text(1)));
}

void ResponseDispatcher::showTableContent() const {
    TextList idAndKind = Parser::splitDataList(text(1));
    // Makes sure both entries can be read below. A list with only an id gets an empty kind, and
    // entries after the second are dropped.
    idAndKind.resize(2);
    _protocol.tableContentReceiveSignal().dispatch(idAndKind[0], idAndKind[1],
                                                   Parser::parseShowTableContentUsers(text(2)));
}

void ResponseDispatcher::logMessage() const {
    addToLog(1);
}

void ResponseDispatcher::showBidButtons() const {
    const int state = whole(1);
    // The setting is asked only when the state is a bid state. The buttons signal below fires in
    // either case, so that other states reach the listeners too.
    if (BidButtonsState::isBidState(state) && _protocol.isVibrationOn())
        device().system.vibrate(TURN_VIBRATION);
    _protocol.showBidButtonsSignal().dispatch(state, text(2), text(3), text(4), text(5), text(6));
}

void ResponseDispatcher::currentPlayerIndex() const {
    _protocol.currentPlayerIndexChangeSignal().dispatch(whole(1));
}

// With a reload message the connection is closed here, unless isDontChangeReconnectFlag leaves
// that to the listener. The listener is told isReload in both cases, so it can tell what kind of
// message it shows.
void ResponseDispatcher::showMessageDialog() const {
    const bool isReload = text(2) == CommandResponse::RELOAD_ON_DIALOG_CLOSE;
    if (isReload && !_protocol.isDontChangeReconnectFlag) {
        // The flag is cleared before the close, so anything that reacts to the closing already
        // finds reconnecting switched off.
        _protocol.isReconnect = false;
        _protocol.close();
    }
    _protocol.showMessageDialogSignal().dispatch(freeText(1), isReload);
}

// Besides the pot and the table chips, this message also ends the waiting popup, so the popup goes
// away after both values have been sent.
void ResponseDispatcher::updateTablePotAndChips() const {
    _protocol.updatePotValueSignal().dispatch(text(1));
    _protocol.updateTableChipsSignal().dispatch(text(2));
    _protocol.hidePleaseWaitPopupSignal().dispatch();
}

void ResponseDispatcher::showCashierDialog() const {
    _protocol.showCashierDialogSignal().dispatch(whole(1));
}

void ResponseDispatcher::achievementGot() const {
    addToLog(3);
    _protocol.achievementGotSignal().dispatch(whole(1), text(2));
}

void ResponseDispatcher::headsUp() const {
    const int type = whole(1);
    _protocol.showHeadsUpDialogSignal().dispatch(type, user(2), headsUpDialogMode(type));
}

void ResponseDispatcher::userInfoByPlace() const {
    _protocol.userInfoByPlaceResponseSignal().dispatch(user(1), flag(2));
}

void ResponseDispatcher::showTournamentWinDialog() const {
    _protocol.showSitngoPlaceDialogSignal().dispatch(text(1), text(2));
}

void ResponseDispatcher::updateUserInfo() const {
    _protocol.updateUserInfoSignal().dispatch(user(1));
}

// The layout of the fields depends on the type, so each branch puts them into the signal's fixed
// order and fills the gaps with empty texts. Field 2 is the sender's image in all of them, but the
// sender's name is field 4 in the first branch and field 3 in the others. Only the second carries
// the sender's id, and only the first the receiver's name and image.
void ResponseDispatcher::buddieRequest() const {
    const int type = whole(1);
    const auto& signal = _protocol.showBuddieRequestDialogSignal();
    if (type == BuddieRequestType::SERVER_PROOF_SEND_BUDDIE_REQUEST)
        signal.dispatch(type, text(2), text(4), "", text(5), text(3));
    else if (type == BuddieRequestType::SERVER_ASK_BUDDIE_REQUEST)
        signal.dispatch(type, text(2), text(3), text(4), "", "");
    else
        signal.dispatch(type, text(2), text(3), "", "", "");
}

void ResponseDispatcher::unlockAchievement() const {
    _protocol.unlockAchievementSignal().dispatch(text(1), text(2), text(3));
}

void ResponseDispatcher::userAchievements() const {
    _protocol.showAchievementsDialogSignal().dispatch(Parser::splitList(text(1)));
}

void ResponseDispatcher::passwordRequired() const {
    _protocol.showPrivatePasswordDialogSignal().dispatch();
}

// A gift to confirm lists both names before both images: fields 2 and 4 belong to the sender, 3
// and 5 to the receiver, and 6 is the gift's image. For a gift to show, field 2 is a seat and 3
// the image. Other types fire no signal.
void ResponseDispatcher::giftRequest() const {
    const int type = whole(1);
    if (type == GiftRequestType::SERVER_CONFIRM_SEND_GIFT) {
        const GiftUserVO sender{.userName = text(2), .userImageURL = text(4)};
        const GiftUserVO receiver{.userName = text(3), .userImageURL = text(5)};
        _protocol.showCofirmGiftDialogSignal().dispatch(sender, receiver, text(6));
    } else if (type == GiftRequestType::SERVER_SHOW_USER_GIFT) {
        _protocol.showUserGiftSignal().dispatch(whole(2), text(3));
    }
}

// Field 1 must be "1" for sitting out; anything else is reported as being back in play, for the
// user whose id is in field 2.
void ResponseDispatcher::sitOut() const {
    _protocol.sitOutChangeSignal().dispatch(flag(1), text(2));
}

} // namespace brelvan
