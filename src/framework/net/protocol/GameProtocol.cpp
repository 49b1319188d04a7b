/*
 * Turns the player's actions into commands for the game server and sends them through
 * SocketRequester. Each method builds a RequestMessage whose fields are told apart by position, so
 * the order of the `add` calls is part of the protocol. Most pass it to `request`, which logs and
 * sends it; requests with a numeric type also check that type against a list before sending. No
 * method returns an answer: received data comes in through a signal, connected in `initialize` and
 * cleared in `destroy`, and goes to ResponseDispatcher.
 */
#include "framework/net/protocol/GameProtocol.h"

#include "framework/lite/utils/log/Logger.h"
#include "framework/net/protocol/RequestMessage.h"
#include "framework/net/protocol/ResponseDispatcher.h"
#include "framework/net/protocol/constants/BuddieRequestType.h"
#include "framework/net/protocol/constants/CommandRequest.h"
#include "framework/net/protocol/constants/GiftRequestType.h"
#include "framework/net/protocol/constants/HeadsUpRequestType.h"
#include "framework/net/protocol/constants/TableKind.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace brelvan {

namespace {

/// The server has the last word on a type, so a doubtful one is only warned about.
void checkRequestType(const std::string& parameterName, int type, std::span<const int> acceptableValues) {
    if (std::ranges::count(acceptableValues, type) != 0)
        return;
    TextList values;
    for (const int value : acceptableValues)
        values.push_back(std::to_string(value));
    Logger::log(Logger::WARN, "WARNING! Wrong value of parameter " + parameterName + ":" + std::to_string(type) +
                                  "! acceptableValues:" + join(values, ","));
}

/// A lone bar has no escape. At the end of a field the server reads it as the start of the next one, which it would
/// spoil or, before another bar, push out of its place.
std::string_view withoutLoneLastBar(std::string_view field) {
    // For a field that is empty or all bars the search gives npos, and adding 1 wraps it to 0, so
    // the whole length is counted. "ab|||" has 3 bars and loses one, "ab||" has 2 and stays whole,
    // and "|" becomes empty. The result is a view into the caller's text.
    const std::size_t barCount = field.size() - (field.find_last_not_of('|') + 1);
    field.remove_suffix(barCount % 2);
    return field;
}

// Writes only the head of the message and the detail that the caller chose, not the full text.
void logRequest(std::string_view label, const RequestMessage& message, std::string_view detail = {}) {
    Logger::log(Logger::FLOW,
                std::string(">>@@").append(label).append(" command:").append(message.head()).append(detail));
}

} // namespace

GameProtocol::GameProtocol() = default;

GameProtocol::~GameProtocol() = default;

void GameProtocol::initialize(const std::string& serverURL, int port) {
    SocketRequester::initialize(serverURL, port);
    _subscriptions.add(receiveDataSignal(), this, &GameProtocol::receiveDataSignalHandler);
}

void GameProtocol::destroy() {
    // The handler is disconnected before the base shuts down, the reverse of the order in
    // `initialize`.
    _subscriptions.clear();
    SocketRequester::destroy();
}

void GameProtocol::authorize(std::string_view userId, std::string_view userPassword,
                             std::optional<std::string_view> clientsessionnumber) {
    RequestMessage message(CommandRequest::AUTHORIZE);
    // The password has its own `add` method, and the log detail below names the user only. Keep it
    // out of that detail.
    message.add(userId).addPassword(userPassword);
    // Absent and empty differ here: an empty session number is still added as a field, an absent
    // one adds none.
    if (clientsessionnumber)
        message.add(*clientsessionnumber);
    request("authorize", message, " userId:" + std::string(userId));
}

void GameProtocol::getTableList(std::string_view tableKind) {
    RequestMessage message(CommandRequest::GET_TABLE_LIST);
    // ALL and kinds that are not in the list send no field at all, so an unknown kind makes the
    // same command as ALL. The log detail still shows the kind that was asked for.
    if (tableKind != TableKind::ALL && std::ranges::count(TableKind::LIST, tableKind) != 0)
        message.add(tableKind);
    request("getTableList", message, " tableKind:" + std::string(tableKind));
}

void GameProtocol::buyAndSitAtTable(std::string_view tableId, std::string_view sitNumber, std::string_view money,
                                    bool autobuy) {
    RequestMessage message(CommandRequest::BUY_AND_SIT_AT_TABLE);
    request("buyAndSitAtTable", message.add(tableId).add(sitNumber).add(money).addFlag(autobuy));
}

void GameProtocol::joinToTable(std::string_view tableId, std::string_view password) {
    RequestMessage message(CommandRequest::JOIN_TO_TABLE);
    message.add(tableId);
    // Without a password the command ends after the table id; no empty field is sent in its place.
    if (!password.empty())
        message.addFreeTextPassword(password);
    request("joinToTable", message);
}

void GameProtocol::getTableInfo(std::string_view roomId) {
    request("getTableInfo", RequestMessage(CommandRequest::GET_TABLE_REQUEST).add(roomId));
}

void GameProtocol::standUp() {
    request("STAND_UP", RequestMessage(CommandRequest::STAND_UP));
}

void GameProtocol::sendPlayerInfo(std::string_view placeId, std::string_view valueOfCallMoney, const UserVO& userVO,
                                  std::string_view moneyOnTable) {
    RequestMessage message(CommandRequest::SEND_PLAYER_INFO);
    // The user's values are joined by ",," into one field, so the money on the table remains the
    // fourth field however many values the user has.
    message.add(placeId).add(valueOfCallMoney).add(CommandParserUtil::serializeUserData(userVO)).add(moneyOnTable);
    request("sendPlayerInfo", message);
}

void GameProtocol::gotoLobby() {
    request("GOTO_LOBBY", RequestMessage(CommandRequest::GOTO_LOBBY));
}

void GameProtocol::fold() {
    request("FOLD", RequestMessage(CommandRequest::FOLD));
}

void GameProtocol::raise(std::string_view raiseValue) {
    request("RAISE", RequestMessage(CommandRequest::RAISE).add(raiseValue));
}

void GameProtocol::call() {
    request("CALL", RequestMessage(CommandRequest::CALL));
}

void GameProtocol::check() {
    request("CHECK", RequestMessage(CommandRequest::CHECK));
}

void GameProtocol::allIn() {
    request("ALL_IN", RequestMessage(CommandRequest::ALL_IN));
}

void GameProtocol::sendChatMessage(std::string_view message) {
    request("sendChatMessage", RequestMessage(CommandRequest::SEND_CHAT_MESSAGE).addFreeText(message));
}

void GameProtocol::getTableContent(std::string_view roomId) {
    request("getTableContent", RequestMessage(CommandRequest::GET_TABLE_CONTENT).add(roomId));
}

void GameProtocol::playNow() {
    const RequestMessage message(CommandRequest::PLAY_NOW);
    // This command does not go through `request`: it is logged in full, only when logging is
    // enabled, and sent without a separate log text.
    if (isLoggingEnabled)
        Logger::log(Logger::FLOW, ">>PLAY_NOW command:" + message.text());
    send(message.text());
}

void GameProtocol::createPrivateRoom(std::string_view roomName, std::string_view roomPassword,
                                     std::string_view minBuyin, std::string_view maxBuyin, std::string_view smallBlind,
                                     std::string_view bigBlind, std::string_view maxPlayers) {
    RequestMessage message(CommandRequest::CREATE_PRIVATE_ROOM);
    // With "||" as the delimiter, "Bob|" would go out as "Bob|||". The first two bars would end
    // the field and the third would open the password, so the room name is sent as "Bob".
    message.addFreeText(withoutLoneLastBar(roomName)).addFreeTextPassword(withoutLoneLastBar(roomPassword));
    // The amounts and the player count are texts from the caller as well and get the same
    // treatment. The order of this list is the order on the wire.
    for (const std::string_view field : {minBuyin, maxBuyin, smallBlind, bigBlind, maxPlayers})
        message.addFreeText(withoutLoneLastBar(field));
    request("CREATE_PRIVATE_ROOM", message);
}

void GameProtocol::headsUp(int headsUpRequestType, const UserVO& userVO) {
    RequestMessage message(CommandRequest::HEADS_UP);
    message.add(headsUpRequestType).add(CommandParserUtil::serializeUserData(userVO));
    logRequest("HEADS_UP", message);
    // The check only logs. A type outside the list is reported between the request's log line and
    // the sending, and the command still goes out.
    checkRequestType("headsUpRequestType", headsUpRequestType, HeadsUpRequestType::CLIENT_SENDS_LIST);
    send(message.text());
}

void GameProtocol::getUserInfoByPlace(int placeIndex) {
    request("GET_USER_INFO_BY_PLACE", RequestMessage(CommandRequest::GET_USER_INFO_BY_PLACE).add(placeIndex));
}

void GameProtocol::updateUserInfo() {
    request("updateUserInfo", RequestMessage(CommandRequest::UPDATE_USER_INFO));
}

void GameProtocol::buddiesRequest_sendRequest(std::string_view playerNumber) {
    // The player number travels in the field where the other three buddy requests put a user id.
    buddiesRequest(BuddieRequestType::USER_SEND_BUDDIE_REQUEST, playerNumber);
}

void GameProtocol::buddiesRequest_accept(std::string_view userId) {
    buddiesRequest(BuddieRequestType::USER_ACCEPT_BUDDIE_REQUEST, userId);
}

void GameProtocol::buddiesRequest_cancel(std::string_view userId) {
    buddiesRequest(BuddieRequestType::USER_CANCEL_BUDDIE_REQUEST, userId);
}

void GameProtocol::buddiesRequest_ignore(std::string_view userId) {
    buddiesRequest(BuddieRequestType::USER_IGNORE_BUDDIE_REQUEST, userId);
}

void GameProtocol::getAchievements() {
    request("GET_ACHIEVEMENTS", RequestMessage(CommandRequest::GET_ACHIEVEMENTS));
}

void GameProtocol::setAutomuckStatus(bool isAutomuck) {
    request("setAutomuckStatus", RequestMessage(CommandRequest::AUTOMUCK_STATUS).addFlag(isAutomuck));
}

void GameProtocol::showHideCards(bool isShowCards) {
    // The server's flag says whether to hide them.
    request("SHOW_HIDE_CARDS", RequestMessage(CommandRequest::SHOW_HIDE_CARDS).addFlag(!isShowCards));
}

void GameProtocol::giftRequest_sendGift(std::string_view userId, std::string_view giftImageURL) {
    giftRequest(GiftRequestType::USER_SEND_GIFT, userId, giftImageURL);
}

void GameProtocol::giftRequest_acceptGift() {
    // Accepting names neither user nor gift, so the command carries the type alone.
    giftRequest(GiftRequestType::USER_ACCEPT_GIFT);
}

void GameProtocol::setSitOut(bool isSitOut) {
    request("SIT_OUT", RequestMessage(CommandRequest::SIT_OUT).addFlag(isSitOut));
}

void GameProtocol::buddiesRequest(int buddieRequestType, std::string_view userId) {
    RequestMessage message(CommandRequest::BUDDIES_REQUEST);
    message.add(buddieRequestType).add(userId);
    logRequest("BUDDIES_REQUEST", message);
    checkRequestType("buddieRequestType", buddieRequestType, BuddieRequestType::CLIENT_SENDS_LIST);
    send(message.text());
}

void GameProtocol::giftRequest(int giftRequestType, std::string_view userId, std::string_view giftImageURL) {
    RequestMessage message(CommandRequest::GIFT_REQUEST);
    message.add(giftRequestType);
    // The two fields go together or not at all. Because fields are known by position, an image
    // without a user would be read as the user id.
    if (!userId.empty() && !giftImageURL.empty())
        message.add(userId).add(giftImageURL);
    logRequest("GIFT_REQUEST", message);
    checkRequestType("giftRequestType", giftRequestType, GiftRequestType::CLIENT_SENDS_LIST);
    send(message.text());
}

// The message is used only during the call, so callers may build it as a temporary in the
// argument. `send` gets two texts, the command itself and the `logText` that goes with it; a new
// command with a password should come through here so that both are passed.
void GameProtocol::request(std::string_view label, const RequestMessage& message, std::string_view logDetail) {
    logRequest(label, message, logDetail);
    send(message.text(), message.logText());
}

// The data is handed on as it came, together with this object, so that the dispatcher can act on
// the protocol that received it.
void GameProtocol::receiveDataSignalHandler(const std::string& data) {
    ResponseDispatcher::resolveReceivedCommand(*this, data);
}

} // namespace brelvan
