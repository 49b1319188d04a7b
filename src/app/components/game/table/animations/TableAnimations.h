#pragma once

#include "app/components/game/table/animations/ChipsPot.h"
#include "app/components/game/table/animations/MoveCards.h"
#include "app/components/game/table/cards/TableCards.h"
#include "app/constants/MainConstants.h"

namespace brelvan {

class ProtocolModel;

/// Everything on the table that is not a seat: the dealer button and blind markers, the bets and the pot, the dealt
/// card backs and the board. It follows the server's messages by itself, and ignores those for unknown seats.
class TableAnimations : public SimpleComponent {
public:
    /// From the start of a collection to its amount joining the pot.
    static constexpr Milliseconds TRANSFER_CHIPS_TIMEOUT = 1200;
    static constexpr Milliseconds DEALER_BLIND_CHIP_MOVE_TIME = 500;
    static constexpr Milliseconds GIVE_NEXT_CARD_INTERVAL = 200;

    /// Set it before binding.
    ProtocolModel* protocolModel = nullptr;

protected:
    void assignView() override;
    void unassignView() override;

private:
    /// What belongs to one seat.
    struct Place {
        ChipsPot chipsPot;
        MoveCards moveCards;
        /// Where a marker rests.
        Point dealerPos;
        /// Where winnings fly to; a place without a seat clip has none.
        std::optional<Point> winnerPos;
    };

    void bindPlace(int placeIndex);
    void subscribe();
    /// Null for an unknown seat.
    Place* placeAt(int placeIndex);

    void resetTable();
    void resetGame();
    void hideDealtCards(int placeIndex);
    void dropFromDeal(int placeIndex);
    void giveCards(const std::vector<std::string>& placeIndexList);
    void giveNextCard();

    void setDealerAndBlindChips(int dealerIndex, int smallBlindIndex, int bigBlindIndex, bool isAnimate);
    void moveMarker(std::string_view name, int placeIndex, Point shift, bool isAnimate);
    /// Of two markers that overlap, only the nearer one can lie on top without covering a caption.
    void layMarkerOver(std::string_view nearName, std::string_view farName) const;

    void addPlaceChips(int placeIndex, const std::string& chipsValue);
    void transferChipsToCenter(const std::string& chipsValue);
    void finishTransferToCenter();
    void transferChipsToWinner(int placeIndex, const std::string& chipsValueWon);
    /// The amount that the pile gave, at most `amount`.
    double payFrom(ChipsPot& pile, Point winnerPos, double amount);

    TableCards _tableCards;
    ChipsPot _tableChipsPot;
    std::array<Place, MainConstants::TABLE_PLAYERS_NUM> _placeList;
    /// Cards are dealt from here, and bets are collected here.
    Point _mainDealerPos;

    std::string _transferToPotChipsValue;
    Timer _chipsInCenterTimer{TRANSFER_CHIPS_TIMEOUT, Timer::ONCE};

    std::vector<std::string> _giveCardsPlaceIndexList;
    std::size_t _giveCardsIndex = 0;
    int _giveCardsCardIndex = 0;
    Timer _giveCardsTimer{GIVE_NEXT_CARD_INTERVAL};
};

} // namespace brelvan
