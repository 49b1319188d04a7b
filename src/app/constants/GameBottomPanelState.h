#pragma once

#include <array>
#include <string_view>

namespace brelvan {

/// What the strip at the foot of the table shows.
struct GameBottomPanelState {
    static constexpr int EMPTY = 0;
    static constexpr int ADS = 1;
    static constexpr int BID_ALL_IN = 2;
    static constexpr int BID_CALL = 3;
    static constexpr int BID_CHECK = 4;
    /// The pre-selected actions.
    static constexpr int BID_NEXT = 5;
    static constexpr int INFO = 6;
    static constexpr int LOST = 7;
    static constexpr int WON = 8;

    /// By BidButtonsState.
    static constexpr std::array STATE_BY_BID_BUTTON_STATE_LOOKUP = {EMPTY, BID_ALL_IN, BID_CALL, BID_CHECK, BID_NEXT};
    static constexpr auto STATE_NAME_BY_STATE_LOOKUP =
        std::to_array<std::string_view>({"st_EMPTY", "st_ADS", "st_BID_ALL_IN", "st_BID_CALL", "st_BID_CHECK",
                                         "st_BID_NEXT", "st_INFO", "st_LOST", "st_WON"});

    /// `EMPTY` for a value that is no BidButtonsState.
    static constexpr int ofBidButtonsState(int bidButtonsState) {
        const bool isKnown = bidButtonsState >= 0 && bidButtonsState < std::ssize(STATE_BY_BID_BUTTON_STATE_LOOKUP);
        return isKnown ? STATE_BY_BID_BUTTON_STATE_LOOKUP[bidButtonsState] : EMPTY;
    }
};

} // namespace brelvan
