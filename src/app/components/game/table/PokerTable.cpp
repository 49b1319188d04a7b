/*
 * Spreads table events over the seats and the player's own cards. Each enabled seat gets its
 * models, index and view, then reports back when its profile menu opens or when the current user
 * sits down or gets up. Server signals drive the rest: dealing, folding, the change of turn and
 * the reset between games. Most handlers walk the whole seat list, so that no seat keeps a stale
 * state.
 */
#include "app/components/game/table/PokerTable.h"

#include "app/model/ProtocolModel.h"

namespace brelvan {

namespace {

std::string seatName(int placeIndex) {
    return "seat" + std::to_string(placeIndex);
}

} // namespace

void PokerTable::setIsFast(bool isFast) {
    // GameScreen calls this before the table is bound, so the flag is already on the seats when
    // bindSeat runs.
    _isFast = isFast;
    for (PlayerSeat& seat : _playerSeatList)
        seat.isFast = isFast;
}

// At most one seat is in turn: all the others go back to sitting, and an index that matches no
// seat leaves none in turn.
void PokerTable::setCurrentSeatInTurnIndex(int placeIndex) {
    _currentSeatInTurnIndex = placeIndex;
    for (PlayerSeat& seat : _playerSeatList) {
        if (seat.placeIndex == placeIndex)
            seat.setStateTurn();
        else
            seat.resetStateSit();
    }
}

void PokerTable::assignView() {
    SimpleComponent::assignView();
    bind(_playerCards, "playerCards");
    _tableAnimations.protocolModel = protocolModel;
    bind(_tableAnimations, "tableAnimations");
    // Seats drawn beyond the enabled number have no PlayerSeat bound to them, so their clips are
    // hidden by name.
    for (int i = 0; i < MainConstants::TABLE_PLAYERS_NUM; ++i) {
        if (i < MainConstants::ENABLED_PLAYERS_NUM)
            bindSeat(i);
        else
            setChildVisible(seatName(i), false);
    }
    refreshFreeSeats();

    GameProtocol& protocol = protocolModel->gameProtocol();
    subscriptions.add(protocol.showUserCardsSignal(), this, &PokerTable::gameProtocol_showUserCardsSignalHandler);
    subscriptions.add(protocol.resetGameSignal(), this, &PokerTable::gameProtocol_resetGameSignalHandler);
    subscriptions.add(protocol.userFoldSignal(), this, &PokerTable::gameProtocol_userFoldSignalHandler);
    subscriptions.add(protocol.currentPlayerIndexChangeSignal(), this, &PokerTable::setCurrentSeatInTurnIndex);
}

void PokerTable::bindSeat(int placeIndex) {
    PlayerSeat& seat = _playerSeatList[placeIndex];
    seat.model = model;
    seat.protocolModel = protocolModel;
    seat.placeIndex = placeIndex;
    bind(seat, seatName(placeIndex));
    subscriptions.add(seat.showProfileMenuSignal(), this, &PokerTable::playerSeat_showProfileMenuSignalHandler);
    subscriptions.add(seat.currentUserSittedChangeSignal(), this, &PokerTable::refreshFreeSeats);
}

void PokerTable::refreshFreeSeats() {
    if (!protocolModel || !protocolModel->joinedTableVO())
        return;
    const int playersNum = protocolModel->joinedTableVO()->playersNum();
    // Every seat is reset first, and those beyond the table's size are then hidden. With five
    // players, indexes 0 to 4 stay and 5 upwards disappear.
    for (PlayerSeat& seat : _playerSeatList) {
        seat.resetStateFree();
        if (seat.placeIndex >= playersNum)
            seat.hideSeat();
    }
}

void PokerTable::gameProtocol_showUserCardsSignalHandler(int /*userIndex*/, const TextList& cardList) {
    // The old cards go first, so a list that is not a pair leaves none showing.
    _playerCards.hideCards();
    if (PlayerCards::isPair(cardList))
        _playerCards.setAndShowCards(cardList);
    for (PlayerSeat& seat : _playerSeatList)
        seat.resetStateSit();
}

void PokerTable::gameProtocol_resetGameSignalHandler() {
    _playerCards.hideCards();
    for (PlayerSeat& seat : _playerSeatList) {
        seat.resetStateSit();
        seat.hideCards();
    }
}

void PokerTable::gameProtocol_userFoldSignalHandler(int placeIndex) {
    // Other players' folds do not touch the cards in the player's own hand.
    if (protocolModel->isCurrentUserByPlaceIndex(placeIndex))
        _playerCards.selectCards();
}

void PokerTable::playerSeat_showProfileMenuSignalHandler(const PlayerSeat& opener) {
    for (PlayerSeat& seat : _playerSeatList) {
        // Compared by address, so the seat that has just opened its menu keeps it and at most one
        // menu stays open.
        if (&seat != &opener)
            seat.hideProfileMenu();
    }
}

} // namespace brelvan
