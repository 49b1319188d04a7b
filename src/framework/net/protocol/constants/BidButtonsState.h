#pragma once

#include <algorithm>
#include <array>

namespace brelvan {

/// The betting choices that the server offers the user.
struct BidButtonsState {
    static constexpr int HIDE = 0;
    static constexpr int ALLIN_FOLD = 1;
    static constexpr int ALLIN_CALL_RAISE_FOLD = 2;
    static constexpr int ALLIN_CHECK_RAISE_FOLD = 3;
    /// Another player is to act; the user may choose an action beforehand.
    static constexpr int NEXT = 4;

    /// The states in which the user must act now.
    static constexpr std::array BID_STATE_LIST = {ALLIN_FOLD, ALLIN_CALL_RAISE_FOLD, ALLIN_CHECK_RAISE_FOLD};

    static constexpr bool isBidState(int state) { return std::ranges::count(BID_STATE_LIST, state) != 0; }
};

} // namespace brelvan
