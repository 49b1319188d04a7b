/*
 * Wires the numbered buttons to two signals, a tab index and a signed shift.
 */
#include "framework/components/panels/leaderboard/Navigation.h"

namespace brelvan {

void Navigation::assignView() {
    SimpleComponent::assignView();
    for (int index = 0; index < std::ssize(navShiftList); ++index) {
        const std::string number = std::to_string(index + 1);
        onChildClick("topTabButton" + number, [this, index] { _tabClickSignal.dispatch(index); });
        // The shift is read at the click, so a list changed after binding still takes effect.
        onChildClick("navLeft" + number, [this, index] { _navMoveSignal.dispatch(-navShiftList[index]); });
        onChildClick("navRight" + number, [this, index] { _navMoveSignal.dispatch(navShiftList[index]); });
    }
}

} // namespace brelvan
