#pragma once

#include "app/constants/MainConstants.h"
#include "framework/components/SwipeTracker.h"
#include "framework/lite/component/image/UserPanel.h"
#include "framework/net/protocol/CommandParserUtil.h"

namespace brelvan {

class ProtocolModel;

/// Shows who sits at the table selected in the lobby; a free seat and the view button both join it. It lies in a drawer
/// that its owner opens and closes.
class MiniTableViewer : public UIComponent {
public:
    /// Required while bound.
    ProtocolModel* protocolModel = nullptr;
    std::string closeButtonName = "closeButton";

    /// For the close button, and for a swipe to the right.
    Signal<Button&>& closeButtonClickSignal() { return _closeButtonClickSignal; }

protected:
    void assignView() override;
    void unassignView() override;

private:
    struct Seat {
        UserPanel userPanel;
        Button emptyUserButton;
    };

    void bindSeat(Seat& seat, const std::string& name);
    void showTableContent(const std::optional<SeatList<UserVOPtr>>& users);
    void joinSelectedTable() const;
    void askToClose() { _closeButtonClickSignal.dispatch(_closeButton); }

    std::array<Seat, MainConstants::ENABLED_PLAYERS_NUM> _seats;
    Button _viewTableButton;
    Button _closeButton;
    SwipeTracker _swipeTracker{SwipeTracker::Gesture::SwipeRight};
    Signal<Button&> _closeButtonClickSignal;
};

} // namespace brelvan
