#pragma once

#include <array>

namespace brelvan {

/// The leaderboard's tabs and default sizes.
struct LeaderboardContstants {
    static constexpr int WORLD_TAB = 0;
    static constexpr int COUNTRY_TAB = 1;
    static constexpr int FRIENDS_TAB = 2;

    /// The places that keep their entries however the others are moved.
    static constexpr int TOP_PLACES_NUM = 3;
    static constexpr int DEFAULT_PLACES_NUM = 8;
    static constexpr int DEFAULT_USER_LIST_LOAD_NUM = 20;
    static constexpr int DEFAULT_USER_LIST_MAX_LENGTH = 100;
    /// One place, one window, and all the way.
    static constexpr std::array DEFAULT_NAV_SHIFT = {1, 5, 100000};
};

} // namespace brelvan
