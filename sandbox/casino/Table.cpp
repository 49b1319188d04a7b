/*
 * Moves players in and out of seats and keeps hands coming. Joining, sitting down and changing the
 * sit-out state all lead to `scheduleHand`, whose timer runs `startHand`; the dealer plays the
 * hand and calls `handEnded`, which tidies the seats and schedules the next. `_nextHand` holds the
 * pending timer, so at most one hand is waiting. The derived class sets prices, payouts and blinds
 * through `quote`, `cashOut`, `openHand` and `tidyUp`.
 */
#include "sandbox/casino/Table.h"

#include "sandbox/casino/Roster.h"

#include <algorithm>
#include <utility>

namespace brelvan::sandbox {

namespace {

constexpr Duration TURN_TIME{20'000};
constexpr Duration FAST_TURN_TIME{10'000};
constexpr Duration TIME_BETWEEN_HANDS{900};
// An idle table waits for a newcomer to buy in, who would otherwise have to sit through a whole hand first.
constexpr Duration TIME_TO_SIT_DOWN{8000};
constexpr Duration TYPING_TIME{1800};

constexpr int SMALL_TALK_PERCENT = 15;
constexpr std::array GREETINGS{"Welcome to the table!", "Hi there, good luck!", "Fresh chips! Hello!"};
constexpr std::array ANSWERS{"Ha, well said.", "Less talk, more cards!", "I'm only a bot, but I agree.",
                             "You won't get a tell out of me."};
constexpr std::array SMALL_TALK{"Nice hand.", "I had a feeling about that one.", "The next one is mine.",
                                "Who shuffled this deck?", "Well played!"};

} // namespace

// `_rules` is initialised first, and the members after it read `_rules` because the parameter has
// been moved from. The dealer keeps a callback to this object, which therefore must not be copied.
Table::Table(TableRules rules, Roster& roster, Scheduler& scheduler, std::uint64_t seed)
    : _rules(std::move(rules)), _roster(roster), _scheduler(scheduler),
      _random(seed), _seating{.seats = std::vector<Seat>(_rules.seatCount)},
      _dealer(_seating, scheduler, _random.next(), _rules.kind == TableKind::Fast ? FAST_TURN_TIME : TURN_TIME,
              [this] { handEnded(); }) {}

void Table::join(Player& player) {
    _seating.watchers.push_back(&player);
    const std::optional<Hand>& hand = _dealer.hand();
    // A running hand can have higher blinds than the rules, as in a tournament that has gone up
    // some levels.
    const Blinds blinds = hand ? hand->blinds() : _rules.blinds;
    player.send(Message(reply::JOINED, _rules.id, _rules.name, _rules.minBuyIn, _rules.maxBuyIn,
                        hand ? hand->button() : NO_SEAT, hand ? hand->turn() : NO_SEAT, blinds.small, blinds.big,
                        hand ? hand->smallBlindSeat() : NO_SEAT, hand ? hand->bigBlindSeat() : NO_SEAT,
                        _rules.seatCount, _rules.kindLetter(), _rules.fee, _rules.minutesPerLevel));
    const bool hasFreeSeat = std::ssize(_seating.takenSeats()) < _rules.seatCount;
    scheduleHand(hasFreeSeat ? TIME_TO_SIT_DOWN : TIME_BETWEEN_HANDS);
}

void Table::leave(Player& player) {
    // Comes before standing up, so that `vacate` no longer treats the player as a watcher.
    std::erase(_seating.watchers, &player);
    standUp(player);
}

void Table::sit(Player& player, std::int64_t seat, Chips amount) {
    // Checked at full width, before the number is narrowed to an int. A bad seat or a second seat
    // at the same table is ignored without a message.
    if (seat < 0 || seat >= _rules.seatCount || _seating.seatOf(player) != NO_SEAT)
        return;
    const BuyIn buyIn = quote(amount);
    if (_seating.seats[seat].player)
        return player.notify("That seat has just been taken.");
    if (!buyIn.refusal.empty())
        return player.notify(buyIn.refusal);
    if (buyIn.cost > player.balance)
        return player.notify("You don't have enough chips for this table.");

    // The flag belongs to the player and not to the seat, so it could still be set from an earlier
    // table.
    player.sitsOut = false;
    place(player, static_cast<int>(seat), buyIn);
    botSays(_random.pick(GREETINGS));
    scheduleHand(TIME_BETWEEN_HANDS);
}

void Table::standUp(Player& player) {
    const int seat = _seating.seatOf(player);
    if (seat == NO_SEAT)
        return;
    // If the dealer cannot release the seat yet, it is only marked, and the player keeps it until
    // it is cleared after the hand.
    if (_dealer.release(seat))
        vacate(seat);
    else
        _seating.seats[seat].isLeaving = true;
    // With no hand running, no `handEnded` will come to refill the seats or end a tournament.
    if (!_dealer.hand())
        tidyUp();
}

void Table::setSitsOut(Player& player, bool sitsOut) {
    player.sitsOut = sitsOut;
    _seating.broadcast(Message(reply::SIT_OUT, sitsOut ? 1 : 0, player.id));
    // Somebody who comes back may be the second player that a hand needs.
    scheduleHand(TIME_BETWEEN_HANDS);
}

void Table::chat(const Player& player, std::string_view line) {
    _seating.broadcast(Message(reply::CHAT, player.name, line, _seating.seatOf(player)));
    // Bots speak through this method too, so without the test they would answer each other without
    // end.
    if (!player.isBot)
        botSays(_random.pick(ANSWERS));
}

void Table::vacate(int seat) {
    // The name is read from the seat, so this must come before the seat is cleared.
    _seating.log(_seating.logName(seat) + " leaves the table");
    const Seat left = std::exchange(_seating.seats[seat], {});
    _seating.broadcast(Message(reply::STOOD_UP, left.player->id));
    // Losing its seat leaves the client's bottom strip blank; this brings the room's details back.
    if (std::count(_seating.watchers.begin(), _seating.watchers.end(), left.player) > 0)
        left.player->send(Message(reply::CONTROLS, 0, 0, 0, 0, _rules.blinds.big, ""));
    // Comes last, with the seat already empty, because a tournament works out the place from the
    // seats still taken.
    cashOut(*left.player, left.stack);
}

void Table::seatBots() {
    const auto holdsBot = [](const Seat& seat) { return seat.player && seat.player->isBot; };
    auto missing = _rules.botCount - std::count_if(_seating.seats.begin(), _seating.seats.end(), holdsBot);
    for (; missing > 0; --missing) {
        // Between 35 and 100 percent of the maximum. Dividing first keeps the product small.
        const Chips wanted = _rules.maxBuyIn / 100 * _random.between(35, 100);
        // Rounded down to whole big blinds and then kept within the limits: 570 with a big blind
        // of 20 becomes 560.
        const BuyIn buyIn = quote(std::clamp(wanted - wanted % _rules.blinds.big, _rules.minBuyIn, _rules.maxBuyIn));
        std::vector<Player*> bots;
        // Gathered again for each seat, since the bot placed before now has fewer chips and is no
        // longer free.
        for (Player& player : _roster.players()) {
            if (player.isBot && player.balance >= buyIn.cost && _seating.seatOf(player) == NO_SEAT)
                bots.push_back(&player);
        }
        std::vector<int> freeSeats;
        for (int seat = _rules.botCount < _rules.seatCount ? 1 : 0; seat < _rules.seatCount; ++seat) {
            if (!_seating.seats[seat].player)
                freeSeats.push_back(seat);
        }
        // Too few rich bots or free seats leave the table short; the next call tries again.
        if (bots.empty() || freeSeats.empty())
            return;
        Player& bot = *_random.pick(bots);
        place(bot, _random.pick(freeSeats), buyIn);
    }
}

void Table::place(Player& player, int seat, const BuyIn& buyIn) {
    // The price is taken first, so that the record sent below shows the reduced balance. The seat
    // is filled next, because `logName` reads it.
    player.credit(-buyIn.cost);
    _seating.seats[seat] = {.player = &player, .stack = buyIn.stack};
    _seating.broadcast(Message(reply::SAT_DOWN, seat, player.record(buyIn.stack),
                               _seating.logName(seat) + " sits down with " + logChips(buyIn.stack)));
}

void Table::scheduleHand(Duration pause) {
    // During a hand nothing is needed, as `handEnded` schedules the next. A hand due in 8 seconds
    // is replaced when 0.9 is asked for, but not the other way round.
    if (_dealer.hand() || (_nextHand && _nextHand->first <= now() + pause))
        return;
    if (_nextHand)
        _scheduler.cancel(*_nextHand);
    _nextHand = _scheduler.afterPause(pause, [this] { startHand(); });
}

void Table::startHand() {
    // A ticket left here would lie in the past and make `scheduleHand` believe that a hand is
    // already due.
    _nextHand.reset();
    std::vector<int> seats = _seating.takenSeats();
    std::erase_if(seats, [this](int seat) { return !isDealtIn(*_seating.seats[seat].player); });
    // No timer is set here, so the table rests until somebody joins, sits down or changes their
    // sit-out state.
    if (_seating.watchers.empty() || seats.size() < 2)
        return;
    if (const std::optional<Blinds> blinds = openHand()) {
        // Recorded before the dealer starts, so that it is the stack before any bet.
        for (const int seat : seats)
            _seating.seats[seat].dealtStack = _seating.seats[seat].stack;
        _dealer.startHand(*blinds);
    }
}

void Table::handEnded() {
    // Must come before the dealt stacks are cleared, since a tournament ranks players who went
    // broke together by them.
    tidyUp();
    for (Seat& seat : _seating.seats)
        seat.dealtStack = 0;
    if (_random.chance(SMALL_TALK_PERCENT))
        botSays(_random.pick(SMALL_TALK));
    scheduleHand(TIME_BETWEEN_HANDS);
}

void Table::botSays(std::string_view line) {
    // The speaker is picked when the line is due, as bots may come and go in the meantime. The
    // line is captured as a view, so its text must outlive the pause, as the constants above do.
    _scheduler.afterPause(TYPING_TIME, [this, line] {
        std::vector<int> seats = _seating.takenSeats();
        std::erase_if(seats, [this](int seat) { return !_seating.seats[seat].player->isBot; });
        if (!seats.empty())
            chat(*_seating.seats[_random.pick(seats)].player, line);
    });
}

} // namespace brelvan::sandbox
