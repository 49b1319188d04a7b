#pragma once

#include "framework/components/panels/leaderboard/LeaderboardUserVO.h"

#include <functional>

namespace brelvan {

/// Gives a tab's ranking as it is now: records of "name|picture address|amount", separated by ";".
using LeaderboardListSource = std::function<std::string(int tabIndex)>;

/// Reads the rankings that the application holds, and asks a host page how long they are.
class LeaderboardJSCallHelper {
public:
    /// Without one every ranking is empty.
    LeaderboardListSource listSource;

    /// From `startIndex` to the end of the ranking, also past `endIndex`: a window may reach beyond its block. No
    /// record is refused; what it lacks stays empty.
    LeaderboardUserVOList getUserList(int tabIndex, int startIndex, int endIndex) const;
    /// 0 when there is no host page, or it does not know.
    static int getUserListCount(int tabIndex);
};

} // namespace brelvan
