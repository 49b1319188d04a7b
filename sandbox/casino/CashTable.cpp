/*
 * Supplies the cash game's rules to Table: what a buy-in costs, and who gives up a seat between
 * hands before bots are seated again.
 */
#include "sandbox/casino/CashTable.h"

#include "sandbox/Text.h"

namespace brelvan::sandbox {

namespace {

/// A bot goes home with this many of the largest buy-in, so that stacks stay comparable.
constexpr int BOT_WINNING_LIMIT = 4;

} // namespace

CashTable::CashTable(TableRules rules, Roster& roster, Scheduler& scheduler, std::uint64_t seed)
    : Table(std::move(rules), roster, scheduler, seed) {
    seatBots();
}

// Both limits are allowed amounts, and the chips cost exactly what they are worth at the table.
Table::BuyIn CashTable::quote(Chips amount) const {
    if (amount < rules().minBuyIn || amount > rules().maxBuyIn)
        return {.refusal = "The buy-in here is " + formatDollars(rules().minBuyIn) + " to " +
                           formatDollars(rules().maxBuyIn) + "."};
    return {.cost = amount, .stack = amount};
}

void CashTable::tidyUp() {
    for (const int index : seating().takenSeats()) {
        // A copy, because the seat is still read after vacate.
        const Seat seat = seating().seats[index];
        const bool isBroke = seat.stack == 0;
        const bool hasWonEnough = seat.player->isBot && seat.stack >= BOT_WINNING_LIMIT * rules().maxBuyIn;
        if (isBroke || hasWonEnough || seat.isLeaving)
            vacate(index);
        // Somebody who ran out of chips without asking to leave is sent the cashier message.
        if (isBroke && !seat.isLeaving)
            seat.player->send(Message(reply::CASHIER, index));
    }
    seatBots();
}

} // namespace brelvan::sandbox
