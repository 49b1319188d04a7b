/*
 * Turns the game protocol's signals into motion on the table: dealing card backs, collecting bets,
 * paying winners and moving the dealer and blind markers. Binding comes first, since the handlers
 * work on bound places and stored positions. Two timers carry what takes time: a repeating one
 * deals from a list of places, a card at a tick, and a one-shot one adds a collected amount to the
 * pot after the bets have set out. A new deal, a fold, a departure or a reset therefore has to
 * change this pending state as well as the clips.
 */
#include "app/components/game/table/animations/TableAnimations.h"

#include "app/constants/TableSound.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/AudioManager.h"
#include "framework/lite/utils/ArrayUtil.h"
#include "platform/display/Tweens.h"

#include <algorithm>

namespace brelvan {

namespace {

constexpr char NO_PLACE[] = "-1";

/// A blind marker steps aside from the dealer button at the same seat: the small one toward the rail.
constexpr Point BIG_BLIND_SHIFT{25, -15};

// Used when the dealer and the small blind share a seat: at place 1 the marker goes 25 to the
// left, at place 3 it goes 15 up. An index outside the list gets no shift.
Point smallBlindShift(int placeIndex) {
    constexpr Point DOWN{0, 15};
    constexpr Point LEFT{-25, 0};
    constexpr Point UP{0, -15};
    constexpr Point RIGHT{25, 0};
    constexpr std::array SHIFT_BY_PLACE = {DOWN, LEFT, LEFT, UP, UP, UP, RIGHT, RIGHT, DOWN, DOWN};
    return placeIndex >= 0 && placeIndex < std::ssize(SHIFT_BY_PLACE) ? SHIFT_BY_PLACE[placeIndex] : Point{};
}

} // namespace

void TableAnimations::assignView() {
    SimpleComponent::assignView();
    // bindPlace() passes this position to the card backs of each place, so it must be read before
    // the loop.
    _mainDealerPos = child("mainDealerPos")->position();
    bind(_tableCards, "tableCards");
    _tableChipsPot.id = "[main]";
    bind(_tableChipsPot, "tableChipsPot");
    for (int i = 0; i < MainConstants::TABLE_PLAYERS_NUM; ++i)
        bindPlace(i);
    subscribe();
}

void TableAnimations::unassignView() {
    _chipsInCenterTimer.stop();
    _giveCardsTimer.stop();
    SimpleComponent::unassignView();
}

void TableAnimations::bindPlace(int placeIndex) {
    const std::string number = std::to_string(placeIndex);
    Place& place = _placeList[placeIndex];
    place.chipsPot.id = number;
    bind(place.chipsPot, "pchips" + number);
    place.moveCards.index = placeIndex;
    bind(place.moveCards, "cg" + number).setUpDealerPosition(_mainDealerPos);
    place.dealerPos = child("dealerPos" + number)->position();

    place.winnerPos.reset();
    // The seat's origin goes through global coordinates into this view's own, so that it can be
    // compared with the positions of the piles.
    if (const auto seat = child("parent.seat" + number))
        place.winnerPos = displayObject()->globalToLocal(seat->localToGlobal({}));

    if (placeIndex >= MainConstants::ENABLED_PLAYERS_NUM) {
        for (const char* name : {"pchips", "cg", "dealerPos"})
            child(name + number)->removeFromParent();
    }
}

void TableAnimations::subscribe() {
    subscriptions.add(_chipsInCenterTimer.tickSignal(), this, &TableAnimations::finishTransferToCenter);
    subscriptions.add(_giveCardsTimer.tickSignal(), this, &TableAnimations::giveNextCard);
    // A newcomer must not find card backs left at the seat; a departure also takes the seat out of
    // a deal under way.
    subscriptions.add(protocolModel->userSeatChangeSignal(), [this](int placeIndex, const std::string&, bool isSeated) {
        if (isSeated)
            hideDealtCards(placeIndex);
        else
            dropFromDeal(placeIndex);
    });

    GameProtocol& protocol = protocolModel->gameProtocol();
    subscriptions.add(protocol.userChipsPotChangeSignal(), this, &TableAnimations::addPlaceChips);
    subscriptions.add(protocol.showUserCardsSignal(),
                      [this](int, const TextList&, const TextList& placeIndexList) { giveCards(placeIndexList); });
    subscriptions.add(protocol.resetGameSignal(), this, &TableAnimations::resetGame);
    subscriptions.add(protocol.changeDealerAndBlindsSignal(), this, &TableAnimations::setDealerAndBlindChips);
    subscriptions.add(protocol.userFoldSignal(), this, &TableAnimations::dropFromDeal);
    subscriptions.add(protocol.transferChipsToCenterSignal(), this, &TableAnimations::transferChipsToCenter);
    subscriptions.add(protocol.userWonSignal(), this, &TableAnimations::transferChipsToWinner);
    subscriptions.add(protocol.transferChipsToWinnerSignal(), this, &TableAnimations::transferChipsToWinner);
    subscriptions.add(protocol.showWinningCardsSignal(),
                      [this](const TextList& selectList, const SeatList<TextList>&, const std::string& description) {
                          _tableCards.selectCards(selectList);
                          _tableCards.setDescription(description);
                      });
    subscriptions.add(protocol.showTableCardsSignal(), &_tableCards, &TableCards::showCards);
    subscriptions.add(protocol.updateTableChipsSignal(),
                      [this](const std::string& chipsValue) { _tableChipsPot.addChips(toNumber(chipsValue)); });
}

TableAnimations::Place* TableAnimations::placeAt(int placeIndex) {
    return placeIndex >= 0 && placeIndex < std::ssize(_placeList) ? &_placeList[placeIndex] : nullptr;
}

// The pot stays, because a new deal also passes through here; resetGame() clears it as well.
void TableAnimations::resetTable() {
    _tableCards.hide();
    for (Place& place : _placeList) {
        place.chipsPot.clearChips();
        place.moveCards.hideCards();
    }
}

void TableAnimations::resetGame() {
    resetTable();
    // Cards still due would lie on an empty table until the next deal.
    _giveCardsTimer.stop();
    // A collection still under way would land in the next hand's pot.
    _chipsInCenterTimer.stop();
    _tableChipsPot.clearChips();
}

void TableAnimations::hideDealtCards(int placeIndex) {
    if (Place* place = placeAt(placeIndex))
        place->moveCards.hideCards();
}

void TableAnimations::dropFromDeal(int placeIndex) {
    hideDealtCards(placeIndex);
    // A card still due would lie there for the rest of the hand. Its turn stays, so that the deal keeps its beat.
    for (std::string& entry : _giveCardsPlaceIndexList) {
        if (toInt(entry) == placeIndex)
            entry = NO_PLACE;
    }
}

void TableAnimations::giveCards(const std::vector<std::string>& placeIndexList) {
    resetTable();
    _giveCardsPlaceIndexList = ArrayUtil::removedEmpty(placeIndexList);
    _giveCardsIndex = 0;
    _giveCardsCardIndex = 0;
    // An empty list must not start the timer: giveNextCard() would wrap round and then read an
    // entry that isn't there.
    if (_giveCardsPlaceIndexList.empty())
        _giveCardsTimer.stop();
    else
        _giveCardsTimer.restart();
}

void TableAnimations::giveNextCard() {
    // For places 1 and 4 the ticks deal card 0 to 1 and 4, then card 1 to 1 and 4; the fifth tick
    // wraps, reaches CARDS_NUM and stops the timer. The index advances past an unknown place too,
    // which costs a tick but deals no card.
    if (_giveCardsIndex == _giveCardsPlaceIndexList.size()) {
        _giveCardsIndex = 0;
        ++_giveCardsCardIndex;
    }
    if (_giveCardsCardIndex == MoveCards::CARDS_NUM)
        _giveCardsTimer.stop();
    else if (Place* place = placeAt(toInt(_giveCardsPlaceIndexList[_giveCardsIndex++])))
        place->moveCards.moveCard(_giveCardsCardIndex);
}

void TableAnimations::setDealerAndBlindChips(int dealerIndex, int smallBlindIndex, int bigBlindIndex, bool isAnimate) {
    _tableCards.hide();
    const Point smallShift = smallBlindIndex == dealerIndex ? smallBlindShift(smallBlindIndex) : Point{};
    const Point bigShift = bigBlindIndex == dealerIndex ? BIG_BLIND_SHIFT : Point{};
    moveMarker("dealerChip", dealerIndex, {}, isAnimate);
    moveMarker("smallBlindChip", smallBlindIndex, smallShift, isAnimate);
    moveMarker("bigBlindChip", bigBlindIndex, bigShift, isAnimate);
    // Only the downward shift, at places 0, 8 and 9, has a positive y and puts the small blind in
    // front. In the other cases, no shift included, the dealer button goes on top.
    if (smallShift.y > 0)
        layMarkerOver("smallBlindChip", "dealerChip");
    else
        layMarkerOver("dealerChip", "smallBlindChip");
}

void TableAnimations::layMarkerOver(std::string_view nearName, std::string_view farName) const {
    const auto table = displayContainer();
    const auto nearMarker = child(nearName);
    const auto farMarker = child(farName);
    if (!table || !nearMarker || !farMarker)
        return;
    // With the near marker at 3 and the far one at 5, the far one is inserted at 3 and the near
    // one moves up to 4, just above it. Nothing changes if they are already in order.
    const auto nearIndex = table->indexOf(*nearMarker);
    if (nearIndex && nearIndex < table->indexOf(*farMarker))
        table->addChildAt(farMarker, *nearIndex);
}

void TableAnimations::moveMarker(std::string_view name, int placeIndex, Point shift, bool isAnimate) {
    const auto marker = child(name);
    const Place* place = placeAt(placeIndex);
    if (!marker || !place)
        return;
    if (isAnimate) {
        tweens().moveTo(*marker, place->dealerPos + shift, DEALER_BLIND_CHIP_MOVE_TIME);
    } else {
        // A slide still under way would otherwise carry the marker on after it is set down.
        tweens().cancel(*marker);
        marker->setPosition(place->dealerPos + shift);
    }
}

void TableAnimations::addPlaceChips(int placeIndex, const std::string& chipsValue) {
    // The amount is added to the bet already there: 50 and then 100 make 150.
    if (Place* place = placeAt(placeIndex))
        place->chipsPot.addChips(toNumber(chipsValue));
}

void TableAnimations::transferChipsToCenter(const std::string& chipsValue) {
    // The stored amount is about to be overwritten and its timer restarted, so an unfinished
    // collection joins the pot now.
    if (_chipsInCenterTimer.isRunning())
        _tableChipsPot.addChips(toNumber(_transferToPotChipsValue));

    bool hasBets = false;
    for (Place& place : _placeList) {
        if (place.chipsPot.chipsValue() > 0) {
            place.chipsPot.moveTo(place.chipsPot.position() - _mainDealerPos);
            hasBets = true;
        }
    }
    if (hasBets && chipsValue != "0")
        systemManager()->audioManager()->playSound(TableSound::COLLECT);

    _transferToPotChipsValue = chipsValue;
    _chipsInCenterTimer.restart();
}

void TableAnimations::finishTransferToCenter() {
    _tableChipsPot.addChips(toNumber(_transferToPotChipsValue));
    for (Place& place : _placeList)
        place.chipsPot.clearValue();
}

void TableAnimations::transferChipsToWinner(int placeIndex, const std::string& chipsValueWon) {
    Place* winner = placeAt(placeIndex);
    if (!winner || !winner->winnerPos)
        return;
    const Point target = *winner->winnerPos;
    double unpaid = toNumber(chipsValueWon);
    // For 500 won, the winner's own bet of 100 pays first, then a pot of 300, and the other bets
    // cover the last 100. The loop meets the winner's pile again, but once emptied it gives
    // nothing.
    unpaid -= payFrom(winner->chipsPot, target, unpaid);
    unpaid -= payFrom(_tableChipsPot, target, unpaid);
    for (Place& place : _placeList)
        unpaid -= payFrom(place.chipsPot, target, unpaid);
}

double TableAnimations::payFrom(ChipsPot& pile, Point winnerPos, double amount) {
    // An amount of 0 has to stop here, since moveTo() takes 0 as the whole pile. The negated test
    // also stops a NaN.
    if (!(amount > 0) || pile.chipsValue() <= 0)
        return 0;
    const double part = std::min(pile.chipsValue(), amount);
    pile.moveTo(pile.position() - winnerPos, part);
    systemManager()->audioManager()->playSound(TableSound::PAY);
    return part;
}

} // namespace brelvan
