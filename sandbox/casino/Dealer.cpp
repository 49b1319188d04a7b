/*
 * Plays poker hands as a chain of timed steps over a Hand, which keeps the state of play, and a
 * Seating, which holds the stacks and the watchers. startHand deals and schedules the first step;
 * from then on proceed looks at the hand and picks the next step, and each step schedules its
 * successor through _nextStep. A turn waits for act, which may come from outside, from a bot's
 * timer or from the time-out. The chain ends in endHand, which drops the hand and calls
 * _onHandEnded. Stacks in the seating are copied from the hand as each change is announced, so
 * they can lag behind it.
 */
#include "sandbox/casino/Dealer.h"

#include "sandbox/Text.h"
#include "sandbox/poker/Bot.h"

#include <algorithm>
#include <utility>

namespace brelvan::sandbox {

namespace {

// The client deals a card every 200 ms, turns a board card every 400 ms and takes 1200 ms to collect the bets.
constexpr Duration DEAL_TIME_PER_SEAT{400};
constexpr Duration BOARD_CARD_TIME{400};
constexpr Duration COLLECTION_TIME{1300};
constexpr Duration BEAT{600};
// With the beat and the collection this outlasts the 4 s of a seat's last label, which would cut "WINNER" short.
constexpr Duration READING_TIME{2200};
constexpr Duration WIN_TIME{2200};
constexpr Duration SHOWDOWN_WIN_TIME{3400};

constexpr Duration QUICKEST_THOUGHT{500};
constexpr int TEN_WINS = 10;

// The value goes out as the first field of a CONTROLS message, so the order is part of the
// protocol.
enum Controls { NO_CONTROLS, ALL_IN_OR_FOLD, CALL_OR_RAISE, CHECK_OR_RAISE, WAITING };

/// "1" for each card that is among the winning ones, "0" for the others.
std::string marks(std::span<const Card> cards, const std::vector<Card>& winning) {
    std::vector<std::string> flags;
    for (const Card& card : cards)
        flags.emplace_back(std::count(winning.begin(), winning.end(), card) ? "1" : "0");
    return join(flags, ",");
}

std::optional<Achievement> achievementFor(Category category) {
    switch (category) {
    case Category::TwoPairs: return Achievement::TwoPairs;
    case Category::ThreeOfAKind: return Achievement::ThreeOfAKind;
    case Category::Straight: return Achievement::Straight;
    case Category::Flush: return Achievement::Flush;
    case Category::FullHouse: return Achievement::FullHouse;
    case Category::FourOfAKind: return Achievement::FourOfAKind;
    case Category::StraightFlush: return Achievement::StraightFlush;
    default: return std::nullopt;
    }
}

} // namespace

// The complement of the seed keeps the two generators from starting with the same sequence.
Dealer::Dealer(Seating& seating, Scheduler& scheduler, std::uint64_t seed, Duration turnTime,
               std::function<void()> onHandEnded)
    : _seating(seating), _scheduler(scheduler), _turnTime(turnTime), _onHandEnded(std::move(onHandEnded)),
      _seedsForPeople(seed), _random(~seed) {}

void Dealer::startHand(Blinds blinds) {
    // Bots draw from _random while they think, so earlier hands move it on by a varying amount. A
    // fresh seed wipes that out.
    if (isDealtToPerson())
        _random = Random(_seedsForPeople.next());
    Hand::Stacks stacks{};
    for (const int seat : _seating.takenSeats())
        stacks[seat] = _seating.seats[seat].dealtStack;
    const Hand& hand = _hand.emplace(stacks, _lastButton, blinds, shuffledDeck(_random));
    _lastButton = hand.button();
    _isNewRound = false;

    _seating.broadcast(Message(reply::BUTTON, hand.button(), hand.smallBlindSeat(), hand.bigBlindSeat()));
    _seating.log(logHighlight("New hand"));
    const std::vector blindSeats{hand.smallBlindSeat(), hand.bigBlindSeat()};
    for (const int seat : blindSeats) {
        _seating.seats[seat].stack = hand.contender(seat).stack;
        _seating.log(_seating.logName(seat) + " posts " + logChips(hand.contender(seat).bet));
    }
    for (const Player* watcher : _seating.watchers)
        sendDeal(*watcher, blindSeats);
    sendControlsToAll();
    // Six players give 400 * 6 + 600 = 3000: two cards each, then a beat.
    continueAfter(DEAL_TIME_PER_SEAT * std::ssize(hand.liveSeats()) + BEAT);
}

void Dealer::describeTo(const Player& watcher) const {
    // The client adds every amount to what its piles hold, so they are emptied first.
    watcher.send(Message(reply::RESET));
    if (!_hand) {
        for (const int seat : _seating.takenSeats())
            watcher.send(seatMessage(seat));
        return;
    }
    // The watcher may have missed any change, so all taken seats are sent, not just the blinds as
    // at the start of a hand.
    sendDeal(watcher, _seating.takenSeats());
    if (!_hand->board().empty())
        watcher.send(Message(reply::BOARD, cardCodes(_hand->board())));
    if (!_shownSeats.empty())
        watcher.send(cardsMessage(_shownSeats));
    if (_askedSeat != NO_SEAT)
        watcher.send(turnMessage());
    if (const int seat = _seating.seatOf(watcher); isPlaying(seat))
        sendControls(seat);
}

void Dealer::act(int seat, Action action) {
    // Also drops a move that arrives during a pause, when no seat is asked. It leaves the running
    // timer alone.
    if (seat == NO_SEAT || seat != _askedSeat)
        return;
    const std::optional<Hand::Outcome> outcome = _hand->act(action);
    if (!outcome) {
        // The client has put its controls away already.
        _seating.seats[seat].player->send(Message(reply::LOG, "That move is not allowed now"));
        sendControls(seat);
        return;
    }
    // Cleared before sendControls, which would otherwise offer the same seat another move.
    _askedSeat = NO_SEAT;
    _seating.seats[seat].stack = _hand->contender(seat).stack;
    announce(seat, *outcome);
    sendControls(seat);
    // Scheduling the next step also cancels the time-out of this turn. The pause is 600 when the
    // betting round is done and 200 between two players.
    continueAfter(_hand->turn() == NO_SEAT ? BEAT : BEAT / 3);
}

bool Dealer::release(int seat) {
    if (!isPlaying(seat))
        return true;
    // A player who is all in keeps a claim on the pot, so folding for them would take away chips
    // they may still win.
    if (_hand->contender(seat).stack == 0 || _hand->isBettingOver())
        return false;

    _hand->forfeit(seat);
    announce(seat, {Move::Fold});
    // The turn has moved on from the asked seat, so its timer must be replaced. If another seat is
    // still to move, or a pause is running, the pending step stays valid.
    if (_askedSeat != NO_SEAT && _askedSeat != _hand->turn()) {
        sendControls(std::exchange(_askedSeat, NO_SEAT));
        continueAfter(BEAT);
    }
    return true;
}

void Dealer::continueAfter(Duration pause) {
    // At most one step may be pending. Without the cancel, an old time-out could act on a later
    // turn.
    _scheduler.cancel(_nextStep);
    _nextStep = _scheduler.afterPause(pause, [this] { proceed(); });
}

void Dealer::proceed() {
    // The order of these tests matters. Open bets are collected before anything is paid or dealt,
    // and awards are paid before the pot is tested, because settling must leave the pot at zero
    // for endHand to be reached after the last award. In a run-out the empty _shownSeats makes the
    // cards turn up once, before the remaining streets.
    if (_hand->turn() != NO_SEAT)
        beginTurn();
    else if (_hand->openBets() > 0)
        collectBets();
    else if (!_unpaidAwards.empty())
        payNextAward();
    else if (_hand->pot() == 0)
        endHand();
    else if (_hand->isOver())
        settle();
    else if (_hand->isBettingOver() && _shownSeats.empty())
        showCards(_hand->liveSeats());
    else
        dealStreet();
}

void Dealer::beginTurn() {
    // Set before the broadcast, because turnMessage and sendControls both read _askedSeat.
    const int seat = _askedSeat = _hand->turn();
    _seating.broadcast(turnMessage());
    // A ticked "check or fold" answers every word about waiting with a fold, so none is sent just before a turn.
    if (std::exchange(_isNewRound, false))
        sendControlsToAll();
    else
        sendControls(seat);

    const Player& player = *_seating.seats[seat].player;
    // The move has to be legal: act schedules nothing after a refusal, and this timer is already
    // spent.
    const auto botMoves = [this, seat, &player] { act(seat, chooseBotAction(*_hand, player.boldness, _random)); };
    const auto timeRunsOut = [this, seat] { act(seat, {_hand->options().toCall == 0 ? Move::Check : Move::Fold}); };
    // No cancel is needed here, as the step that led to this turn has just fired. Fast mode
    // shortens a bot's pause but not a person's clock.
    _nextStep =
        player.isBot ? _scheduler.afterPause(thinkingTime(), botMoves) : _scheduler.after(_turnTime, timeRunsOut);
}

void Dealer::collectBets() {
    const Hand::Collection collection = _hand->collect();
    // No seat is asked by now, so this message carries NO_SEAT and ends the last turn on the
    // screens.
    _seating.broadcast(turnMessage());
    // The part of a bet that nobody matched goes back first, so that the amount collected below is
    // only what was called.
    if (const int seat = collection.refundSeat; seat != NO_SEAT) {
        _seating.seats[seat].stack = _hand->contender(seat).stack;
        _seating.log(_seating.logName(seat) + " takes back " + logChips(collection.refund) + " uncalled");
        _seating.broadcast(Message(reply::STACK, seat, _seating.seats[seat].stack));
        _seating.broadcast(Message(reply::POT, _hand->pot(), 0));
    }
    _seating.broadcast(Message(reply::COLLECT, collection.amount));
    continueAfter(COLLECTION_TIME);
}

void Dealer::dealStreet() {
    // Remembered so that the log and the pause cover only the new cards; the board message carries
    // the whole board.
    const std::size_t known = _hand->board().size();
    _hand->dealStreet();
    _isNewRound = true;
    const std::span<const Card> board = _hand->board();
    const std::string street = known == 0 ? "Flop" : board.size() < BOARD_SIZE ? "Turn" : "River";
    _seating.broadcast(Message(reply::BOARD, cardCodes(board)));
    _seating.log(street + ": " + logCards(board.subspan(known)));

    const bool isRunOut = _hand->isBettingOver();
    // No turn follows in a run-out, so the hand names, which change with the board, have to be
    // sent here.
    if (isRunOut)
        sendControlsToAll();
    // A flop with betting to come takes 400 * 3 + 300 = 1500; a turn card in a run-out takes 400 +
    // 1200 = 1600.
    continueAfter(BOARD_CARD_TIME * std::ssize(board.subspan(known)) + (isRunOut ? 2 * BEAT : BEAT / 2));
}

void Dealer::showCards(const std::vector<int>& seats) {
    // From here on proceed, settle and payNextAward treat the hand as shown down.
    _shownSeats = seats;
    _seating.broadcast(cardsMessage(seats));
    for (const int seat : seats)
        _seating.log(_seating.logName(seat) + " shows " + logCards(_hand->contender(seat).cards));
    sendControlsToAll();
    continueAfter(READING_TIME);
}

void Dealer::settle() {
    _unpaidAwards = _hand->settle();
    std::vector<int> seats = _hand->liveSeats();
    // A last player left wins without showing, and cards turned up for a run-out need no second
    // showing. Either way the first award is paid at once.
    if (seats.size() == 1 || !_shownSeats.empty()) {
        sendControlsToAll();
        payNextAward();
        return;
    }
    // Only losers may hide their cards. Whoever has an award stays in the list, so it is never
    // empty and payNextAward sees a showdown.
    std::erase_if(seats, [this](int seat) {
        const auto isOwn = [seat](const Hand::Award& award) { return award.seat == seat; };
        return _seating.seats[seat].player->mucksLosingCards &&
               std::none_of(_unpaidAwards.begin(), _unpaidAwards.end(), isOwn);
    });
    showCards(seats);
}

void Dealer::payNextAward() {
    const Hand::Award award = _unpaidAwards.front();
    _unpaidAwards.erase(_unpaidAwards.begin());
    // Each stack grows only when its award is announced, not when the hand is settled.
    _seating.seats[award.seat].stack = award.stackAfter;

    const bool isShowdown = !_shownSeats.empty();
    if (isShowdown) {
        announceShowdownWin(award);
    } else {
        _seating.log(_seating.logName(award.seat) + " wins " + logChips(award.amount));
        _seating.broadcast(Message(reply::WON_UNSEEN, award.seat, award.amount, award.stackAfter));
    }
    recordWin(award, isShowdown);
    // The last win of a showdown stays on screen longer, 3400 against 2200, before endHand clears
    // the table.
    continueAfter(isShowdown && _unpaidAwards.empty() ? SHOWDOWN_WIN_TIME : WIN_TIME);
}

void Dealer::recordWin(const Hand::Award& award, bool isShowdown) {
    Player& player = *_seating.seats[award.seat].player;
    player.biggestPot = std::max(player.biggestPot, award.amount);
    // Someone who takes the main pot and a side pot gets two awards but has won one hand.
    if (!award.isSidePot)
        ++player.handsWon;
    _seating.honour(award.seat, Achievement::FirstWin);
    if (player.handsWon >= TEN_WINS)
        _seating.honour(award.seat, Achievement::TenWins);
    // Without a showdown the cards stay unseen, and they count neither as best hand nor towards an
    // achievement.
    if (!isShowdown)
        return;

    const std::vector<Card> cards = _hand->cardsOf(award.seat);
    const HandValue value(cards);
    if (value > HandValue(player.bestHand))
        player.bestHand = bestFive(cards);
    if (const std::optional<Achievement> achievement = achievementFor(value.category()))
        _seating.honour(award.seat, *achievement);
}

void Dealer::endHand() {
    _hand.reset();
    // Left in place, these would make the next hand look shown down already, and its cards would
    // never be turned up.
    _shownSeats.clear();
    _seating.broadcast(Message(reply::RESET));
    _seating.broadcast(Message(reply::POT, "", 0));
    // Comes last, so that the callback finds no hand in progress and may start another.
    _onHandEnded();
}

void Dealer::announce(int seat, Hand::Outcome outcome) const {
    const Hand::Contender& contender = _hand->contender(seat);
    const std::string name = _seating.logName(seat);
    const Blinds blinds = _hand->blinds();
    const auto word = [&](std::string_view code, const char* verb) {
        _seating.broadcast(Message(code, seat, name + verb, blinds.small, blinds.big));
    };
    const auto bet = [&](std::string_view code, const char* verb, Chips named) {
        _seating.broadcast(Message(code, seat, outcome.paid, contender.stack, _hand->pot(),
                                   name + verb + logChips(named), blinds.small, blinds.big));
    };
    // True if no other chips are open. A first 100 on the flop "bets"; a raise to 60 over blinds
    // of 10 and 20 leaves 90 open for 60 paid, so it "raises to".
    const bool isOpeningBet = _hand->openBets() == outcome.paid;
    switch (outcome.move) {
    case Move::Fold: return word(reply::FOLD, " folds");
    case Move::Check: return word(reply::CHECK, " checks");
    case Move::Call: return bet(reply::CALL, " calls ", outcome.paid);
    // A raise names the seat's whole bet, a call only what was added: going from 20 to 60 pays 40
    // but reads "raises to 60".
    case Move::Raise: return bet(reply::RAISE, isOpeningBet ? " bets " : " raises to ", contender.bet);
    case Move::AllIn: return bet(reply::ALL_IN, " is all in for ", contender.bet);
    }
}

void Dealer::announceShowdownWin(const Hand::Award& award) const {
    const std::vector<Card> winning = bestFive(_hand->cardsOf(award.seat));
    std::vector<std::string> seatMarks;
    // Gives, for example, "3:1,0;5:0,0". Cards are unique, so only the winner's own cards can be
    // marked here.
    for (const int seat : _shownSeats)
        seatMarks.push_back(std::to_string(seat) + ":" + marks(_hand->contender(seat).cards, winning));
    const std::string description = HandValue(winning).description();
    const std::string line = _seating.logName(award.seat) + " wins " + logChips(award.amount) +
                             (award.isSidePot ? " from a side pot" : "") + " with " + description;
    _seating.broadcast(Message(reply::WON_SHOWDOWN, award.seat, award.amount, award.stackAfter,
                               marks(_hand->board(), winning), join(seatMarks, ";"), description, line));
}

void Dealer::sendDeal(const Player& watcher, const std::vector<int>& seatsToRefresh) const {
    std::vector<std::string> dealt;
    for (const int seat : _hand->liveSeats())
        dealt.push_back(std::to_string(seat));
    const int own = _seating.seatOf(watcher);
    // Someone who looks on, has folded or sat down during the hand gets an empty card field.
    const bool hasCards = isPlaying(own);
    watcher.send(Message(reply::DEAL, hasCards ? cardCodes(_hand->contender(own).cards) : "", own, join(dealt, ",")));

    // A deal clears the piles, so the bets follow it; and a seat's record hides its cards, so they follow that.
    for (const int seat : seatsToRefresh)
        watcher.send(seatMessage(seat));
    if (hasCards)
        watcher.send(cardsMessage({own}));
    // The second amount leaves out the bets still in front of the seats: with blinds of 10 and 20
    // the fields are 30 and 0.
    watcher.send(Message(reply::POT, _hand->pot(), _hand->pot() - _hand->openBets()));
}

void Dealer::sendControls(int seat) const {
    const Player& player = *_seating.seats[seat].player;
    // A player who is not watching has no screen to update.
    if (std::count(_seating.watchers.begin(), _seating.watchers.end(), &player) == 0)
        return;
    const Hand::Contender& contender = _hand->contender(seat);
    const std::string handName = contender.isLive ? HandValue(_hand->cardsOf(seat)).name() : "";
    if (seat != _askedSeat) {
        // An all-in player, or one in a run-out, has no more moves, so waiting controls would
        // promise a turn that never comes.
        const bool mayActLater = contender.isLive && contender.stack > 0 && !_hand->isBettingOver();
        player.send(
            Message(reply::CONTROLS, mayActLater ? WAITING : NO_CONTROLS, 0, 0, 0, _hand->blinds().big, handName));
        return;
    }
    const Hand::Options options = _hand->options();
    // With 300 chips left, a call of 200 leaves room to raise, while a call of 300 or more takes
    // the whole stack.
    const Controls controls = options.toCall == 0                ? CHECK_OR_RAISE
                              : options.toCall < contender.stack ? CALL_OR_RAISE
                                                                 : ALL_IN_OR_FOLD;
    player.send(Message(reply::CONTROLS, controls, options.toCall, options.minRaiseTo, options.maxRaiseTo,
                        _hand->blinds().big, handName));
}

void Dealer::sendControlsToAll() const {
    for (const int seat : _hand->liveSeats())
        sendControls(seat);
}

Message Dealer::seatMessage(int seat) const {
    const Seat& place = _seating.seats[seat];
    // A seat taken during the hand was dealt nothing, so it is shown without a bet.
    const Chips bet = _hand && place.dealtStack > 0 ? _hand->contender(seat).bet : 0;
    return Message(reply::SEAT, seat, 0, place.player->record(place.stack), bet);
}

Message Dealer::cardsMessage(const std::vector<int>& seats) const {
    std::vector<std::string> items;
    items.reserve(seats.size());
    for (const int seat : seats)
        items.push_back(std::to_string(seat) + ":" + cardCodes(_hand->contender(seat).cards));
    return Message(reply::SHOW_CARDS, join(items, ";"));
}

Message Dealer::turnMessage() const {
    return Message(reply::TURN, _askedSeat, std::chrono::duration_cast<std::chrono::seconds>(_turnTime).count());
}

bool Dealer::isPlaying(int seat) const {
    return _hand && seat != NO_SEAT && _hand->contender(seat).isLive;
}

bool Dealer::isDealtToPerson() const {
    const auto isPerson = [](const Seat& seat) { return seat.dealtStack > 0 && !seat.player->isBot; };
    return std::any_of(_seating.seats.begin(), _seating.seats.end(), isPerson);
}

Duration Dealer::thinkingTime() {
    const bool facesBigBet = _hand->options().toCall > _hand->blinds().big;
    // Multiplying before dividing keeps the tenths: a draw of 24 gives 500 * 24 / 10 = 1200. A
    // call above the big blind widens the range up to 2000.
    const Duration thought = QUICKEST_THOUGHT * _random.between(10, facesBigBet ? 40 : 24) / 10;
    // Bots make haste while somebody sits waiting for the next hand.
    const auto isWaiting = [this](const Player* watcher) {
        const int seat = _seating.seatOf(*watcher);
        // This counts a seated watcher who has folded as well as one who came during the hand.
        return seat != NO_SEAT && !isPlaying(seat);
    };
    return std::any_of(_seating.watchers.begin(), _seating.watchers.end(), isWaiting) ? thought / 2 : thought;
}

} // namespace brelvan::sandbox
