#pragma once

#include "framework/components/panels/leaderboard/LeaderboardContstants.h"
#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// The leaderboard's three tab buttons and its three pairs of arrows.
class Navigation : public SimpleComponent {
public:
    /// How far each pair of arrows moves.
    std::array<int, 3> navShiftList = LeaderboardContstants::DEFAULT_NAV_SHIFT;

    /// (tabIndex)
    Signal<int>& tabClickSignal() { return _tabClickSignal; }
    /// (shift) Negative toward the top of the ranking.
    Signal<int>& navMoveSignal() { return _navMoveSignal; }

protected:
    void assignView() override;

private:
    Signal<int> _tabClickSignal;
    Signal<int> _navMoveSignal;
};

} // namespace brelvan
