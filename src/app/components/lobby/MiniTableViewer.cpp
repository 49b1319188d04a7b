/*
 * Fills a fixed set of seats with the users that ProtocolModel reports for the selected table.
 * Binding empties the seats first and only then listens, so users arrive by signal. A click on a
 * free seat or the view button goes to the model, while the close button and the swipe both end in
 * one signal that the owner acts on.
 */
#include "app/components/lobby/MiniTableViewer.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

namespace {

constexpr double PICTURE_SCALE = 0.8;

} // namespace

void MiniTableViewer::assignView() {
    UIComponent::assignView();
    _swipeTracker.watch(interactiveObject());
    // Seat clips count from zero, so the first seat binds p0.userPanel and p0.emptyUserButton.
    for (std::size_t index = 0; index < _seats.size(); ++index)
        bindSeat(_seats[index], "p" + std::to_string(index));
    showTableContent(std::nullopt);
    _viewTableButton.setText("View table");
    bind(_viewTableButton, "viewTableButton");
    bind(_closeButton, closeButtonName);

    subscriptions.add(protocolModel->showTableContentSignal(), this, &MiniTableViewer::showTableContent);
    subscriptions.add(_viewTableButton.clickSignal(), this, &MiniTableViewer::joinSelectedTable);
    subscriptions.add(_closeButton.clickSignal(), this, &MiniTableViewer::askToClose);
    subscriptions.add(_swipeTracker.swipeSignal(), this, &MiniTableViewer::askToClose);
}

void MiniTableViewer::unassignView() {
    _swipeTracker.watch(nullptr);
    UIComponent::unassignView();
}

void MiniTableViewer::bindSeat(Seat& seat, const std::string& name) {
    bind(seat.userPanel, name + ".userPanel");
    if (const auto picture = seat.userPanel.child("userImage"))
        picture->setScale(PICTURE_SCALE);
    bind(seat.emptyUserButton, name + ".emptyUserButton");
    subscriptions.add(seat.emptyUserButton.clickSignal(), this, &MiniTableViewer::joinSelectedTable);
}

void MiniTableViewer::showTableContent(const std::optional<SeatList<UserVOPtr>>& users) {
    for (std::size_t index = 0; index < _seats.size(); ++index) {
        // A list shorter than the seats leaves the rest free: with three users, index 3 and up get
        // null and show the empty button. No list at all frees every seat.
        const UserVOPtr user = users && index < users->size() ? (*users)[index] : nullptr;
        _seats[index].userPanel.setUp(user);
        _seats[index].emptyUserButton.setVisible(!user);
    }
}

void MiniTableViewer::joinSelectedTable() const {
    protocolModel->joinSelectedTable();
}

} // namespace brelvan
