#pragma once

#include "framework/net/protocol/vo/JoinedTableVO.h"
#include "framework/net/protocol/vo/PlaceVO.h"
#include "framework/net/protocol/vo/TableVO.h"
#include "framework/net/protocol/vo/UserVO.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brelvan {

using TextList = std::vector<std::string>;

/// Element i belongs to seat i. It ends with the highest seat that the server named, and the seats that it did not
/// name hold an empty list, an empty text or null.
template <typename Value>
using SeatList = std::vector<Value>;

/// Takes the text of a command apart into fields, lists and value objects. Nothing fails: what is malformed gives
/// empty or missing elements.
class CommandParserUtil {
public:
    CommandParserUtil() = delete;

    /// Follows the code and every field.
    static constexpr std::string_view COMMAND_DELIM = "||";
    static constexpr std::string_view DATA_DELIM = ",,";
    static constexpr std::string_view USER_LIST_DELIM = "::";
    static constexpr std::string_view USER_INDEX_DELIM = ";";
    static constexpr std::string_view COMPLEX_LIST_DELIM = ";";
    static constexpr std::string_view ASSOC_LIST_INDEX_DELIM = ":";
    static constexpr std::string_view USER_MONEY_INDEX_DELIM = ":";
    static constexpr std::string_view LIST_DELIM = ",";

    struct Escape {
        std::string_view sequence;
        std::string_view text;
    };
    /// How a free text carries the delimiters, in both directions.
    static constexpr std::array AUTO_REPLACE = {Escape{"&dbstick&", COMMAND_DELIM}, Escape{"&dbcomma&", DATA_DELIM}};

    /// An item for a seat beyond this is skipped, since the seat sizes the list.
    static constexpr int MAX_SEAT_INDEX = 63;

    /// The code, the fields, and an empty element after the closing delimiter.
    static TextList splitCommand(std::string_view command);
    /// "a,b"
    static TextList splitList(std::string_view listData, bool isRemoveLastEmpty = false);
    /// "a,,b"
    static TextList splitDataList(std::string_view listData);
    /// "0:a,b;3:c,d"
    static SeatList<TextList> splitAssocCompoundList(std::string_view listData);
    static TextList parseCardList(std::string_view cardsData);
    /// "0:500,,3:1200"
    static SeatList<std::string> parseUsersMoneyInPlay(std::string_view data);
    /// "0;record::3;record"
    static SeatList<UserVOPtr> parseShowTableContentUsers(std::string_view usersData);

    /// Restores the delimiters in a free text from the server.
    static std::string prepareText(std::string_view text);
    /// Hides the delimiters in a free text for the server.
    static std::string escapeText(std::string_view text);

    /// Null for the empty text.
    static UserVOPtr parseUserData(std::string_view userDataString);
    static std::string serializeUserData(const UserVO& userVO);

    /// This and the next two take what `splitCommand` gave.
    static std::vector<TableVO> parseTableList(const TextList& commandList);
    /// Null when the join was refused.
    static JoinedTableVOPtr parseCofirmJoinToTable(const TextList& commandList);
    static PlaceVO parsePlayerInfo(const TextList& commandList);
};

} // namespace brelvan
