/*
 * Plays one hand of hold'em as a state machine around `_turn`. The constructor deals, posts the
 * blinds and picks the first seat; `act` prices an action with `costOf`, moves the chips through
 * `pay` and passes the turn until `mustAct` holds for no seat. `pay` keeps stack, bet and stake in
 * step, and the stakes, which outlive the betting rounds, are what `settle` splits into pots.
 * `collect` has to come before `dealStreet`, since bets left open would be measured against a
 * current bet of zero.
 */
#include "sandbox/poker/Hand.h"

#include <algorithm>
#include <utility>

namespace brelvan::sandbox {

namespace {

constexpr std::size_t FLOP_SIZE = 3;

} // namespace

Hand::Hand(const Stacks& stacks, int lastButton, Blinds blinds, const Deck& deck)
    : _deck(deck), _blinds(blinds), _currentBet(blinds.big), _minRaise(blinds.big) {
    for (int seat = 0; seat < MAX_SEATS; ++seat)
        _contenders[seat] = {
            .cards = {deck[2 * seat], deck[2 * seat + 1]}, .stack = stacks[seat], .isLive = stacks[seat] > 0};

    _button = nextLive(lastButton);
    const bool isHeadsUp = liveSeats().size() == 2;
    // With two players the button posts the small blind, and so comes first in the turn order now
    // and last on later streets.
    _smallBlindSeat = isHeadsUp ? _button : nextLive(_button);
    _bigBlindSeat = nextLive(_smallBlindSeat);
    pay(_smallBlindSeat, std::min(blinds.small, stacks[_smallBlindSeat]));
    pay(_bigBlindSeat, std::min(blinds.big, stacks[_bigBlindSeat]));
    passTurn(_bigBlindSeat);
}

std::vector<int> Hand::liveSeats() const {
    std::vector<int> seats;
    for (int step = 1; step <= MAX_SEATS; ++step) {
        if (const int seat = (_button + step) % MAX_SEATS; _contenders[seat].isLive)
            seats.push_back(seat);
    }
    return seats;
}

std::span<const Card> Hand::board() const {
    return std::span(_deck).subspan(2 * MAX_SEATS, _boardSize);
}

std::vector<Card> Hand::cardsOf(int seat) const {
    std::vector<Card> cards(board().begin(), board().end());
    for (const Card& card : _contenders[seat].cards)
        cards.push_back(card);
    return cards;
}

Chips Hand::pot() const {
    Chips sum = 0;
    for (const Contender& contender : _contenders)
        sum += contender.staked;
    return sum;
}

Chips Hand::openBets() const {
    Chips sum = 0;
    for (const Contender& contender : _contenders)
        sum += contender.bet;
    return sum;
}

Hand::Options Hand::options() const {
    const Contender& player = _contenders[_turn];
    const Chips owed = std::max<Chips>(0, betToMatch(_turn) - player.bet);
    // An all-in short of a full raise does not reopen the betting for those who have acted.
    const bool isOpen = !player.hasActed || _currentBet - player.bet >= _minRaise;
    const Chips allIn = player.bet + player.stack;
    // A call never costs more than the stack: owing 300 with 120 left, the player calls for 120
    // and may not raise.
    return {.toCall = std::min(owed, player.stack),
            .mayRaise = isOpen && player.stack > owed,
            .minRaiseTo = std::min(_currentBet + _minRaise, allIn),
            .maxRaiseTo = allIn};
}

std::optional<Hand::Outcome> Hand::act(Action action) {
    // `costOf` reads the contender at `_turn`, so `NO_SEAT` has to be ruled out first.
    const std::optional<Chips> cost = _turn == NO_SEAT ? std::nullopt : costOf(action);
    if (!cost)
        return std::nullopt;

    Contender& player = _contenders[_turn];
    pay(_turn, *cost);
    player.hasActed = true;
    player.isLive = action.move != Move::Fold;
    // Measured before `_currentBet` moves. With blinds of 50 and 100, a raise to 300 makes this
    // 200 and the next full raise 500; a call or a short all-in leaves it as it was.
    _minRaise = std::max(_minRaise, player.bet - _currentBet);
    _currentBet = std::max(_currentBet, player.bet);
    passTurn(_turn);
    return Outcome{player.stack == 0 ? Move::AllIn : action.move, *cost};
}

void Hand::forfeit(int seat) {
    _contenders[seat].isLive = false;
    // The turn moves on not only when the seat in turn leaves: if the last rival with chips goes,
    // the player in turn may have nothing left to decide.
    if (_turn != NO_SEAT && !mustAct(_turn))
        passTurn(_turn);
}

bool Hand::isBettingOver() const {
    const auto canBet = [](const Contender& contender) { return contender.isLive && contender.stack > 0; };
    return _turn == NO_SEAT && (isOver() || std::count_if(_contenders.begin(), _contenders.end(), canBet) < 2);
}

bool Hand::isOver() const {
    return _turn == NO_SEAT && (_boardSize == BOARD_SIZE || liveSeats().size() == 1);
}

Hand::Collection Hand::collect() {
    Collection collection;
    for (const int seat : liveSeats()) {
        Chips called = 0;
        // Folded bets count as calls too. Bets of 500, 200 and 200 refund 300 and leave 600 to
        // collect.
        for (int other = 0; other < MAX_SEATS; ++other)
            called = std::max(called, other == seat ? 0 : _contenders[other].bet);
        if (_contenders[seat].bet > called) {
            collection = {.refund = _contenders[seat].bet - called, .refundSeat = seat};
            // A negative payment takes the refund out of bet and stake alike, before the bets are
            // summed and cleared.
            pay(seat, -collection.refund);
        }
    }
    for (Contender& contender : _contenders)
        collection.amount += std::exchange(contender.bet, 0);
    return collection;
}

void Hand::dealStreet() {
    // The board grows from 0 to 3 cards, then to 4 and 5.
    _boardSize = std::max(FLOP_SIZE, _boardSize + 1);
    _currentBet = 0;
    _minRaise = _blinds.big;
    for (Contender& contender : _contenders)
        contender.hasActed = false;
    // `hasActed` must be cleared by now, or `mustAct` would find nobody to act.
    passTurn(_button);
}

std::vector<Hand::Award> Hand::settle() {
    std::vector<Award> awards;
    // Each pass peels off the smallest live stake. Live stakes of 100, 300 and 300 beside a folded
    // 50 give a pot of 350 for all three, then one of 400 for the two still with a stake.
    for (std::vector<int> seats = liveSeats(); !seats.empty();) {
        const auto byStake = [this](int a, int b) { return _contenders[a].staked < _contenders[b].staked; };
        const auto [least, most] = std::minmax_element(seats.begin(), seats.end(), byStake);
        // The last pot also takes whatever those who left had staked beyond it.
        const Chips share = byStake(*least, *most) ? _contenders[*least].staked : pot();
        Chips amount = 0;
        for (Contender& contender : _contenders) {
            const Chips part = std::min(share, contender.staked);
            contender.staked -= part;
            amount += part;
        }
        awardPot(amount, seats, awards);
        std::erase_if(seats, [this](int seat) { return _contenders[seat].staked == 0; });
    }
    return awards;
}

// Comes back to `seat` itself if nobody else is live, and would never end with no live seat at
// all. `NO_SEAT` is a valid start: the search then begins at seat 0.
int Hand::nextLive(int seat) const {
    do {
        seat = (seat + 1) % MAX_SEATS;
    } while (!_contenders[seat].isLive);
    return seat;
}

bool Hand::hasRivalWithChips(int seat) const {
    for (int other = 0; other < MAX_SEATS; ++other) {
        if (other != seat && _contenders[other].isLive && _contenders[other].stack > 0)
            return true;
    }
    return false;
}

Chips Hand::betToMatch(int seat) const {
    if (hasRivalWithChips(seat))
        return _currentBet;
    // Against all-ins alone only their chips count, even when they fall short of the big blind.
    Chips highest = 0;
    for (const int live : liveSeats())
        highest = std::max(highest, _contenders[live].bet);
    return highest;
}

bool Hand::mustAct(int seat) const {
    const Contender& player = _contenders[seat];
    // The second case gives the big blind its say when the others have just called: posting a
    // blind does not set `hasActed`.
    return player.isLive && player.stack > 0 &&
           (player.bet < betToMatch(seat) || (!player.hasActed && hasRivalWithChips(seat)));
}

void Hand::passTurn(int from) {
    _turn = NO_SEAT;
    for (int step = 1; step <= MAX_SEATS && _turn == NO_SEAT; ++step) {
        if (const int seat = (from + step) % MAX_SEATS; mustAct(seat))
            _turn = seat;
    }
}

std::optional<Chips> Hand::costOf(Action action) const {
    const Contender& player = _contenders[_turn];
    const Options allowed = options();
    const auto costIf = [](bool isLegal, Chips cost) { return isLegal ? std::optional(cost) : std::nullopt; };
    switch (action.move) {
    case Move::Fold: return 0;
    case Move::Check: return costIf(allowed.toCall == 0, 0);
    case Move::Call: return costIf(allowed.toCall > 0, allowed.toCall);
    // Illegal when the stack exceeds the call but raising is closed to this player.
    case Move::AllIn: return costIf(allowed.mayRaise || allowed.toCall == player.stack, player.stack);
    case Move::Raise:
        if (allowed.mayRaise && action.raiseTo >= allowed.minRaiseTo && action.raiseTo <= allowed.maxRaiseTo)
            return action.raiseTo - player.bet;
    }
    return std::nullopt;
}

void Hand::pay(int seat, Chips amount) {
    Contender& player = _contenders[seat];
    player.stack -= amount;
    player.bet += amount;
    player.staked += amount;
}

void Hand::awardPot(Chips amount, const std::vector<int>& seats, std::vector<Award>& awards) {
    HandValue best;
    for (const int seat : seats)
        best = std::max(best, HandValue(cardsOf(seat)));
    std::vector<int> winners = seats;
    std::erase_if(winners, [&](int seat) { return HandValue(cardsOf(seat)) != best; });

    // Read before the loop, whose first award would otherwise mark the other winners of the main
    // pot as a side pot's.
    const bool isSidePot = !awards.empty();
    const Chips count = std::ssize(winners);
    for (int i = 0; i < count; ++i) {
        // 100 chips among three winners pay 34, 33 and 33; `winners` keeps the order of
        // `liveSeats`.
        const Chips part = amount / count + (i < amount % count ? 1 : 0);
        awards.push_back({winners[i], part, _contenders[winners[i]].stack += part, isSidePot});
    }
}

} // namespace brelvan::sandbox
