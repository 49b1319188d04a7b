/*
 * Turns the signals of a protocol into one line of text that a test can compare with what it
 * expects. The constructor subscribes to the signals one by one, and each firing passes its
 * payload through the `describe` overloads and is appended to `_firings`. The overload is chosen
 * at compile time from the payload's type, and lists and optionals call `describe` again for what
 * they hold. The text follows the order of the firings, not that of the subscriptions.
 */
#include "support/ProtocolRecorder.h"

#include "framework/net/protocol/GameProtocol.h"
#include "platform/core/Strings.h"

namespace brelvan {

namespace {

// A plain `const char*` would land here rather than at the `std::string` overload, because pointer
// to bool is a built-in conversion and is preferred.
std::string describe(bool flag) {
    return flag ? "true" : "false";
}

// A `double` converts equally well to int and to bool, so such a payload would not compile without
// an overload of its own.
std::string describe(int number) {
    return std::to_string(number);
}

// The quotes keep the text '7' apart from the number 7, and the text 'null' apart from a missing
// value.
std::string describe(const std::string& text) {
    return "'" + text + "'";
}

std::string describe(const UserVOPtr& user) {
    return user ? "user:" + user->userId() : "null";
}

std::string describe(const TableVO& table) {
    return "table:" + table.tableId();
}

std::string describe(const JoinedTableVOPtr& table) {
    return table ? "table:" + table->tableId() : "null";
}

// Place, call money, user and money on the table, as in "place:3/50/user:7/200". Without a user
// the third field is "null".
std::string describe(const PlaceVO& place) {
    return "place:" +
           join({place.place_id, place.value_of_call_money, describe(place.userVO), place.money_on_table}, "/");
}

std::string describe(const GiftUserVO& user) {
    return user.userName + "/" + user.userImageURL;
}

// The numbers 3 and 5 give "[3,5]". The call inside finds only overloads declared above this
// template, so one for a new item type belongs up there.
template <typename Item>
std::string describe(const std::vector<Item>& list) {
    TextList items;
    for (const Item& item : list)
        items.push_back(describe(item));
    return "[" + join(items, ",") + "]";
}

// Stands below the list template so that an optional list works too. An empty optional reads the
// same as a null pointer.
template <typename Value>
std::string describe(const std::optional<Value>& value) {
    return value ? describe(*value) : "null";
}

} // namespace

// The payload types are deduced from the signal. The template can stay out of the header because
// only the constructor below uses it.
template <typename... Payload>
void ProtocolRecorder::record(const char* name, Signal<Payload...>& signal) {
    // Holds `this` and the bare `name` pointer, so the recorder must stay where it is while
    // subscribed, and the name must live as long; string literals do.
    _subscriptions.add(signal, [this, name](const Payload&... payload) {
        // A userFold with 3 followed by a connect without payload gives "userFold(3) connect()".
        // After `take` the text is empty again, so the next firing starts without a blank.
        _firings.append(_firings.empty() ? "" : " ").append(name).append("(" + join({describe(payload)...}, ",") + ")");
    });
}

// Each name is that of the accessor without its closing "Signal". A signal that is not listed here
// leaves no trace in the text.
ProtocolRecorder::ProtocolRecorder(GameProtocol& protocol) {
    record("startConnect", protocol.startConnectSignal());
    record("connect", protocol.connectSignal());
    record("disconnect", protocol.disconnectSignal());
    record("error", protocol.errorSignal());
    record("authorizeResult", protocol.authorizeResultSignal());
    record("tableListReceive", protocol.tableListReceiveSignal());
    record("lobbyDataChange", protocol.lobbyDataChangeSignal());
    record("joinedToTable", protocol.joinedToTableSignal());
    record("placeInfoChange", protocol.placeInfoChangeSignal());
    record("standUpFromTable", protocol.standUpFromTableSignal());
    record("userJoinedToTable", protocol.userJoinedToTableSignal());
    record("showUserCards", protocol.showUserCardsSignal());
    record("resetGame", protocol.resetGameSignal());
    record("changeDealerAndBlinds", protocol.changeDealerAndBlindsSignal());
    record("userFold", protocol.userFoldSignal());
    record("userRaise", protocol.userRaiseSignal());
    record("userWon", protocol.userWonSignal());
    record("updateChips", protocol.updateChipsSignal());
    record("userCall", protocol.userCallSignal());
    record("userCheck", protocol.userCheckSignal());
    record("userAllIn", protocol.userAllInSignal());
    record("userChipsPotChange", protocol.userChipsPotChangeSignal());
    record("updatePotValue", protocol.updatePotValueSignal());
    record("updateStakeValues", protocol.updateStakeValuesSignal());
    record("transferChipsToCenter", protocol.transferChipsToCenterSignal());
    record("transferChipsToWinner", protocol.transferChipsToWinnerSignal());
    record("showWinningCards", protocol.showWinningCardsSignal());
    record("showTableCards", protocol.showTableCardsSignal());
    record("openUserCards", protocol.openUserCardsSignal());
    record("addChatMessage", protocol.addChatMessageSignal());
    record("updateUsersMoneyInPlay", protocol.updateUsersMoneyInPlaySignal());
    record("tableContentReceive", protocol.tableContentReceiveSignal());
    record("addToLog", protocol.addToLogSignal());
    record("showBidButtons", protocol.showBidButtonsSignal());
    record("currentPlayerIndexChange", protocol.currentPlayerIndexChangeSignal());
    record("showMessageDialog", protocol.showMessageDialogSignal());
    record("updateTableChips", protocol.updateTableChipsSignal());
    record("hidePleaseWaitPopup", protocol.hidePleaseWaitPopupSignal());
    record("showCashierDialog", protocol.showCashierDialogSignal());
    record("achievementGot", protocol.achievementGotSignal());
    record("showHeadsUpDialog", protocol.showHeadsUpDialogSignal());
    record("userInfoByPlaceResponse", protocol.userInfoByPlaceResponseSignal());
    record("showSitngoPlaceDialog", protocol.showSitngoPlaceDialogSignal());
    record("updateUserInfo", protocol.updateUserInfoSignal());
    record("showBuddieRequestDialog", protocol.showBuddieRequestDialogSignal());
    record("unlockAchievement", protocol.unlockAchievementSignal());
    record("showAchievementsDialog", protocol.showAchievementsDialogSignal());
    record("showPrivatePasswordDialog", protocol.showPrivatePasswordDialogSignal());
    // Spelled as the accessor is; expected texts have to match it letter by letter.
    record("showCofirmGiftDialog", protocol.showCofirmGiftDialogSignal());
    record("showUserGift", protocol.showUserGiftSignal());
    record("sitOutChange", protocol.sitOutChangeSignal());
}

} // namespace brelvan
