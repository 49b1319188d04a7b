#pragma once

#include "app/components/BaseScreen.h"
#include "app/components/game/bottom/BottomPanel.h"
#include "app/components/game/table/PokerTable.h"
#include "app/components/topbar/TopBar.h"

namespace brelvan {

/// The screen of the joined table. It is built anew for every join, so each table starts empty and fills from the
/// server's answer. Profiles, buddy requests and gifts open their dialogs only while it is shown.
class GameScreen : public BaseScreen {
protected:
    void assignView() override;
    void unassignView() override;
    void onResize() override;

private:
    /// Fits the chip denominations to the stakes.
    static void createChipsAmount(double smallBlind);

    void bindParts();
    void dressTable();
    void subscribe();

    Button _lobbyButton;
    Button _standUpButton;
    TopBar _topBar;
    PokerTable _pokerTable;
    BottomPanel _bottomPanel;
    AnchoredClips _moveRightOnResizeList;
};

} // namespace brelvan
