#pragma once

#include "sandbox/poker/HandValue.h"

#include <optional>

namespace brelvan::sandbox {

using Chips = std::int64_t;

constexpr int MAX_SEATS = 9;
constexpr int NO_SEAT = -1;
constexpr int BOARD_SIZE = 5;

struct Blinds {
    Chips small = 0;
    Chips big = 0;
};

enum class Move { Fold, Check, Call, Raise, AllIn };

struct Action {
    Move move = Move::Fold;
    /// For a raise: the player's whole bet in this round once it is made.
    Chips raiseTo = 0;
};

/// The rules of one hand of no-limit hold'em, without time or talk. While there is a `turn`, `act`; then `collect`,
/// and `dealStreet` or, once the hand `isOver`, `settle`.
class Hand {
public:
    /// By seat; a seat without chips is not dealt in.
    using Stacks = std::array<Chips, MAX_SEATS>;

    struct Contender {
        std::array<Card, 2> cards;
        Chips stack = 0;
        /// In this round.
        Chips bet = 0;
        /// In the whole hand, the bet included.
        Chips staked = 0;
        bool isLive = false;
        bool hasActed = false;
    };

    /// What the player in turn may do. A stack too short for a full raise makes both bounds the all-in.
    struct Options {
        Chips toCall = 0;
        bool mayRaise = false;
        Chips minRaiseTo = 0;
        Chips maxRaiseTo = 0;
    };

    /// What an action came to: any move that takes the last chip is an all-in.
    struct Outcome {
        Move move = Move::Fold;
        Chips paid = 0;
    };

    struct Collection {
        Chips amount = 0;
        /// The part of a bet that nobody called, and whose it was.
        Chips refund = 0;
        int refundSeat = NO_SEAT;
    };

    struct Award {
        int seat = NO_SEAT;
        Chips amount = 0;
        Chips stackAfter = 0;
        bool isSidePot = false;
    };

    /// Moves the button on from `lastButton` and posts the blinds; needs two stacks or more. Seat n holds cards 2n
    /// and 2n + 1 of the deck, and the board follows the last seat's.
    Hand(const Stacks& stacks, int lastButton, Blinds blinds, const Deck& deck);

    const Contender& contender(int seat) const { return _contenders[seat]; }
    /// Those who have not folded, clockwise from the button's left.
    std::vector<int> liveSeats() const;
    int button() const { return _button; }
    int smallBlindSeat() const { return _smallBlindSeat; }
    int bigBlindSeat() const { return _bigBlindSeat; }
    Blinds blinds() const { return _blinds; }
    std::span<const Card> board() const;
    /// The board, then the seat's own two.
    std::vector<Card> cardsOf(int seat) const;
    /// Everything staked, the open bets included.
    Chips pot() const;
    Chips openBets() const;

    /// `NO_SEAT` once the round is complete.
    int turn() const { return _turn; }
    Options options() const;
    /// Plays for the seat in turn. An action against the rules gives nothing and changes nothing.
    std::optional<Outcome> act(Action action);
    /// Folds a seat whether or not it is in turn. Not once betting is over.
    void forfeit(int seat);

    /// Nobody will act again, though there may be cards to come.
    bool isBettingOver() const;
    bool isOver() const;
    Collection collect();
    void dealStreet();
    /// Pays out, main pot first. Odd chips go to the winners nearest the button's left.
    std::vector<Award> settle();

private:
    int nextLive(int seat) const;
    bool hasRivalWithChips(int seat) const;
    Chips betToMatch(int seat) const;
    bool mustAct(int seat) const;
    void passTurn(int from);
    std::optional<Chips> costOf(Action action) const;
    void pay(int seat, Chips amount);
    void awardPot(Chips amount, const std::vector<int>& seats, std::vector<Award>& awards);

    Deck _deck;
    Blinds _blinds;
    std::array<Contender, MAX_SEATS> _contenders;
    int _button = NO_SEAT;
    int _smallBlindSeat = NO_SEAT;
    int _bigBlindSeat = NO_SEAT;
    int _turn = NO_SEAT;
    std::size_t _boardSize = 0;
    Chips _currentBet;
    Chips _minRaise;
};

} // namespace brelvan::sandbox
