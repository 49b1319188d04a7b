/*
 * Runs a tournament through the hooks that `Table` calls. `_startTime` is the state they share:
 * empty while seats are being sold, set while the game is on. `openHand` sets it once the table is
 * full, and `tidyUp` removes the losers after a hand and ends the game when it is decided. Leaving
 * pays a refund before the start and a prize after it.
 */
#include "sandbox/casino/SitAndGo.h"

#include "sandbox/Text.h"

#include <algorithm>
#include <utility>

namespace brelvan::sandbox {

namespace {

constexpr int STARTING_BIG_BLINDS = 30;
constexpr int LAST_LEVEL = 8;

// Shares of the pot by place, adding up to 100: three prizes at a full-sized table, two at a
// smaller one, and everything to the winner of a duel.
std::vector<int> prizePercentages(int seatCount) {
    if (seatCount == MAX_SEATS)
        return {50, 30, 20};
    return seatCount > 2 ? std::vector{65, 35} : std::vector{100};
}

} // namespace

SitAndGo::SitAndGo(TableRules rules, Roster& roster, Scheduler& scheduler, std::uint64_t seed)
    : Table(std::move(rules), roster, scheduler, seed) {
    // Has to wait for this constructor, since it calls `quote`, which is still pure virtual while
    // `Table` is being built.
    seatBots();
}

// The client's cashier sends only the fee as its amount; the price is fixed anyway.
Table::BuyIn SitAndGo::quote(Chips) const {
    if (_startTime)
        return {.refusal = "This tournament has already started."};
    // The stack is unrelated to the price: 30 big blinds of 100 make 3,000 tournament chips,
    // whatever the buy-in.
    return {.cost = rules().maxBuyIn + rules().fee, .stack = STARTING_BIG_BLINDS * rules().blinds.big};
}

void SitAndGo::cashOut(Player& player, Chips) {
    if (!_startTime)
        return player.credit(rules().maxBuyIn + rules().fee);
    // `vacate` has already emptied the seat, so three players left means that this one came
    // fourth.
    const int place = static_cast<int>(seating().takenSeats().size()) + 1;
    player.credit(prize(place));
    player.send(Message(reply::PLACE, place, prize(place)));
}

void SitAndGo::tidyUp() {
    // Going from the shortest stack up gives the worst place to the first one out. The list is a
    // copy, so seats can be emptied along the way.
    for (const int index : seatsFromLastPlace()) {
        const Seat& seat = seating().seats[index];
        // Counted anew each time, so that the last one left stays for `endIfDecided`, even if they
        // are leaving.
        const bool hasWon = seating().takenSeats().size() == 1;
        if (!hasWon && (seat.stack == 0 || seat.isLeaving))
            vacate(index);
    }
    endIfDecided();
}

std::optional<Blinds> SitAndGo::openHand() {
    if (!_startTime) {
        if (std::ssize(seating().takenSeats()) < rules().seatCount)
            return std::nullopt;
        _startTime = now();
        // Without this, the last level of the previous tournament would set off a false
        // announcement below.
        _level = 0;
        seating().log(logHighlight("The tournament begins"));
    }
    // Seven minutes at two per level are three whole levels, so 50/100 becomes 400/800. Level 8 is
    // the last, with 12,800/25,600.
    const auto levelsPassed = (now() - *_startTime) / std::chrono::minutes(rules().minutesPerLevel);
    const int level = static_cast<int>(std::min<std::int64_t>(levelsPassed, LAST_LEVEL));
    const Blinds blinds{rules().blinds.small << level, rules().blinds.big << level};
    if (std::exchange(_level, level) != level)
        seating().log("Blinds rise to " + logHighlight(formatDollars(blinds.small) + "/" + formatDollars(blinds.big)));
    return blinds;
}

void SitAndGo::endIfDecided() {
    const std::vector<int> seats = seatsFromLastPlace();
    const auto isBot = [this](int seat) { return seating().seats[seat].player->isBot; };
    // It is also over when only bots are left, or nobody at all.
    if (!_startTime || (seats.size() > 1 && !std::all_of(seats.begin(), seats.end(), isBot)))
        return;
    // Each `vacate` pays by the number still seated, so the last seat in this order gets first
    // prize. The log and the honour need the winner still in the seat.
    for (const int seat : seats) {
        if (seat == seats.back()) {
            seating().log(seating().logName(seat) + " wins the tournament and " + logChips(prize(1)));
            seating().honour(seat, Achievement::Champion);
        }
        vacate(seat);
    }
    // Cleared after the payouts, which would otherwise be refunds, and before the bots return,
    // since `quote` refuses everybody during a game.
    _startTime.reset();
    seatBots();
}

std::vector<int> SitAndGo::seatsFromLastPlace() const {
    std::vector<int> seats = seating().takenSeats();
    // Of two players at 0, the one dealt in with 400 ranks below the one with 900.
    const auto standing = [this](int seat) {
        return std::pair(seating().seats[seat].stack, seating().seats[seat].dealtStack);
    };
    std::stable_sort(seats.begin(), seats.end(), [&](int a, int b) { return standing(a) < standing(b); });
    return seats;
}

Chips SitAndGo::prize(int place) const {
    const std::vector<int> percentages = prizePercentages(rules().seatCount);
    // The fee is not part of the pot: six buy-ins of 10,000 make 60,000, of which 65 percent is
    // 39,000. Places without a prize get 0.
    return place <= std::ssize(percentages) ? rules().maxBuyIn * rules().seatCount * percentages[place - 1] / 100 : 0;
}

} // namespace brelvan::sandbox
