/*
 * Turns a tab's ranking text into entries by splitting it into records and each record into
 * fields. A record's index in the text becomes its entry's position, so the order of the text is
 * the ranking.
 */
#include "framework/components/panels/leaderboard/LeaderboardJSCallHelper.h"

#include "framework/lite/utils/ExternalUtil.h"
#include "framework/utils/FormatUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace brelvan {

namespace {

enum Field { NAME, PICTURE, AMOUNT, FIELD_COUNT };

std::shared_ptr<const LeaderboardUserVO> entryFrom(std::string_view record, int position) {
    std::vector<std::string> fields = split(record, "|");
    // Makes the reads below valid for any record: "Ann" gets an empty picture and amount, and
    // fields past the third are cut off.
    fields.resize(FIELD_COUNT);

    auto entry = std::make_shared<LeaderboardUserVO>();
    entry->position = position;
    entry->userName = fields[NAME];
    entry->userImageURL = fields[PICTURE];
    entry->userValue = FormatUtil::formatCurrencyWithNames(fields[AMOUNT], true);
    return entry;
}

} // namespace

LeaderboardUserVOList LeaderboardJSCallHelper::getUserList(int tabIndex, int startIndex, int /*endIndex*/) const {
    const std::string text = listSource ? listSource(tabIndex) : "";
    if (text.empty())
        return {};

    const std::vector<std::string> records = split(text, ";");
    LeaderboardUserVOList entries;
    // A negative start reads from the top, and one past the last record gives an empty list.
    for (int position = std::max(startIndex, 0); position < std::ssize(records); ++position)
        entries.push_back(entryFrom(records[position], position));
    return entries;
}

int LeaderboardJSCallHelper::getUserListCount(int tabIndex) {
    return toInt(ExternalUtil::call("getLeaderBoardItemsCount", tabIndex).toNumber());
}

} // namespace brelvan
