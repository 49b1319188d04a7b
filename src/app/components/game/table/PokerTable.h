#pragma once

#include "app/components/game/table/animations/TableAnimations.h"
#include "app/components/game/table/seat/PlayerSeat.h"

namespace brelvan {

/// The table: its seats, the user's own cards and all that moves on the felt. It settles what concerns the seats
/// together: which are on offer, which is in turn, and that only one shows its menu.
class PokerTable : public SimpleComponent {
public:
    /// Set these before binding.
    MainModel* model = nullptr;
    ProtocolModel* protocolModel = nullptr;

    /// Whether the seats run the fast turn timer.
    bool isFast() const { return _isFast; }
    void setIsFast(bool isFast);

    /// As last announced; -1 at first.
    int currentSeatInTurnIndex() const { return _currentSeatInTurnIndex; }
    /// Gives that seat the turn and takes it from all others.
    void setCurrentSeatInTurnIndex(int placeIndex);

protected:
    void assignView() override;

private:
    void bindSeat(int placeIndex);
    void refreshFreeSeats();

    void gameProtocol_showUserCardsSignalHandler(int userIndex, const TextList& cardList);
    void gameProtocol_resetGameSignalHandler();
    void gameProtocol_userFoldSignalHandler(int placeIndex);
    void playerSeat_showProfileMenuSignalHandler(const PlayerSeat& opener);

    PlayerCards _playerCards;
    TableAnimations _tableAnimations;
    std::array<PlayerSeat, MainConstants::ENABLED_PLAYERS_NUM> _playerSeatList;
    bool _isFast = false;
    int _currentSeatInTurnIndex = -1;
};

} // namespace brelvan
