/*
 * Splits the text of a command into fields and builds value objects from them, and joins or
 * escapes text for the way back. Parsing goes in layers, each with its own delimiter: the command
 * is split first, then a field into items, then an item into a seat and its data. The methods keep
 * no state, so a caller passes the result of one on to the next.
 */
#include "framework/net/protocol/CommandParserUtil.h"

#include "framework/net/protocol/constants/CommandResponse.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brelvan {

namespace {

/// `parseValue` is given what follows an item's seat; an item without that empties its seat.
template <typename Value, typename Parser>
SeatList<Value> parseSeatList(std::string_view text, std::string_view itemDelim, std::string_view seatDelim,
                              Parser parseValue) {
    SeatList<Value> list;
    for (const std::string& item : split(text, itemDelim)) {
        const TextList pieces = split(item, seatDelim);
        // Checked before it is cut to 32 bits, which would wrap a huge seat onto a real one.
        const double seatNumber = toNumber(pieces[0]);
        // An item without a number, or with one outside the range, is dropped and the rest are
        // still read.
        if (pieces[0].empty() || seatNumber <= -1 || seatNumber >= CommandParserUtil::MAX_SEAT_INDEX + 1)
            continue;
        const auto seat = static_cast<std::size_t>(toInt(seatNumber));
        // Seats may come in any order, and the list grows only when a higher one appears.
        // "0:500,,3:1200" gives four elements: "500", two empty ones and "1200". A seat named
        // twice keeps its later value.
        if (seat >= list.size())
            list.resize(seat + 1);
        list[seat] = pieces.size() > 1 ? parseValue(pieces[1]) : Value();
    }
    return list;
}

/// What stands between the code and the element after the closing delimiter.
std::span<const std::string> fieldsOf(const TextList& commandList) {
    // The check keeps the subtraction below from wrapping around. Code, a, b and the closing
    // element make a size of 4, so 2 elements are taken from index 1. The result is a view and
    // must not outlive `commandList`.
    if (commandList.size() < 2)
        return {};
    return std::span(commandList).subspan(1, commandList.size() - 2);
}

} // namespace

TextList CommandParserUtil::splitCommand(std::string_view command) {
    return split(command, COMMAND_DELIM);
}

TextList CommandParserUtil::splitList(std::string_view listData, bool isRemoveLastEmpty) {
    TextList list = split(listData, LIST_DELIM);
    // Only one empty element is removed: "a,b,," still ends with an empty one.
    if (isRemoveLastEmpty && list.back().empty())
        list.pop_back();
    return list;
}

TextList CommandParserUtil::splitDataList(std::string_view listData) {
    return split(listData, DATA_DELIM);
}

SeatList<TextList> CommandParserUtil::splitAssocCompoundList(std::string_view listData) {
    return parseSeatList<TextList>(listData, COMPLEX_LIST_DELIM, ASSOC_LIST_INDEX_DELIM,
                                   [](std::string_view list) { return splitList(list); });
}

TextList CommandParserUtil::parseCardList(std::string_view cardsData) {
    return splitList(cardsData);
}

SeatList<std::string> CommandParserUtil::parseUsersMoneyInPlay(std::string_view data) {
    return parseSeatList<std::string>(data, DATA_DELIM, USER_MONEY_INDEX_DELIM,
                                      [](const std::string& amount) { return amount; });
}

SeatList<UserVOPtr> CommandParserUtil::parseShowTableContentUsers(std::string_view usersData) {
    // A seat without a record, as in "3" or "3;", holds null.
    return parseSeatList<UserVOPtr>(usersData, USER_LIST_DELIM, USER_INDEX_DELIM, parseUserData);
}

std::string CommandParserUtil::prepareText(std::string_view text) {
    std::string result(text);
    for (const Escape& escape : AUTO_REPLACE)
        result = replaceAll(result, escape.sequence, escape.text);
    return result;
}

// The reverse of `prepareText`, over the same table: "a||b" becomes "a&dbstick&b", while a lone
// bar or comma stays as it is.
std::string CommandParserUtil::escapeText(std::string_view text) {
    std::string result(text);
    for (const Escape& escape : AUTO_REPLACE)
        result = replaceAll(result, escape.text, escape.sequence);
    return result;
}

UserVOPtr CommandParserUtil::parseUserData(std::string_view userDataString) {
    return userDataString.empty() ? nullptr : std::make_shared<const UserVO>(splitDataList(userDataString));
}

std::string CommandParserUtil::serializeUserData(const UserVO& userVO) {
    return join(userVO.toArray(), DATA_DELIM);
}

std::vector<TableVO> CommandParserUtil::parseTableList(const TextList& commandList) {
    // The code and the closing element count too, so the last group may be one value short.
    const std::size_t tableCount = commandList.size() / TableVO::FIELD_COUNT;
    std::vector<TableVO> tables;
    tables.reserve(tableCount);
    for (std::size_t index = 0; index < tableCount; ++index) {
        // The added 1 skips the code. When the size is an exact multiple of FIELD_COUNT, the last
        // group has only FIELD_COUNT - 1 elements left, and the minimum keeps `first` within them.
        const auto rest = std::span(commandList).subspan(1 + index * TableVO::FIELD_COUNT);
        tables.emplace_back(rest.first(std::min(rest.size(), TableVO::FIELD_COUNT)));
    }
    return tables;
}

JoinedTableVOPtr CommandParserUtil::parseCofirmJoinToTable(const TextList& commandList) {
    // The refusal stands in the first field after the code. A command without fields is not a
    // refusal and gives an object made from no fields.
    if (commandList.size() > 1 && commandList[1] == CommandResponse::JOIN_TO_TABLE_ERROR_PARAM)
        return nullptr;
    return std::make_shared<const JoinedTableVO>(fieldsOf(commandList));
}

PlaceVO CommandParserUtil::parsePlayerInfo(const TextList& commandList) {
    // Counted without the code: the user record is the third field, the same place where
    // `GameProtocol::sendPlayerInfo` puts it.
    constexpr std::size_t USER_INDEX = 2;
    const auto fields = fieldsOf(commandList);
    return {fields, fields.size() > USER_INDEX ? parseUserData(fields[USER_INDEX]) : nullptr};
}

} // namespace brelvan
