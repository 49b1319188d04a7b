/*
 * Lists the entry's fields by name in one table, which serves both access by name and the text
 * form.
 */
#include "framework/components/panels/leaderboard/LeaderboardUserVO.h"

#include "framework/lite/utils/MemberTable.h"
#include "framework/lite/utils/ObjectUtil.h"

namespace brelvan {

std::string LeaderboardUserVO::toString() const {
    return ObjectUtil::formatToString("LeaderboardUserVO", *this, members().names());
}

const MemberTable& LeaderboardUserVO::members() const {
    // Built on the first call and shared by all entries, since it holds member pointers and no
    // values.
    static const MemberTable table({
        {"position", &LeaderboardUserVO::position},
        {"userName", &LeaderboardUserVO::userName},
        {"userValue", &LeaderboardUserVO::userValue},
        {"userImageURL", &LeaderboardUserVO::userImageURL},
    });
    return table;
}

} // namespace brelvan
