#pragma once

#include "sandbox/casino/Dealer.h"
#include "sandbox/casino/TableRules.h"

namespace brelvan::sandbox {

class Roster;

/// A table and the coming and going at it; what a seat costs and pays is left to the kind of game. Hands are dealt
/// only while somebody is watching, so an idle sandbox does nothing.
class Table {
public:
    Table(TableRules rules, Roster& roster, Scheduler& scheduler, std::uint64_t seed);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    const TableRules& rules() const { return _rules; }
    const Seating& seating() const { return _seating; }

    /// Confirms the join and keeps the player informed until they `leave`.
    void join(Player& player);
    void leave(Player& player);
    void describeTo(const Player& player) const { _dealer.describeTo(player); }

    /// Seats the player, or tells them why not.
    void sit(Player& player, std::int64_t seat, Chips amount);
    void standUp(Player& player);
    void setSitsOut(Player& player, bool sitsOut);
    void act(const Player& player, Action action) { _dealer.act(_seating.seatOf(player), action); }
    /// Passes a line on to everybody. A bot answers a person.
    void chat(const Player& player, std::string_view line);

protected:
    struct BuyIn {
        Chips cost = 0;
        Chips stack = 0;
        /// Why there is no seat to be had for that amount; empty when there is.
        std::string refusal;
    };

    virtual BuyIn quote(Chips amount) const = 0;
    /// Pays out a player who has just given up their seat.
    virtual void cashOut(Player& player, Chips stack) = 0;
    /// Clears and refills the seats between hands.
    virtual void tidyUp() = 0;
    /// The blinds for a hand that would start now; nothing while the game must wait.
    virtual std::optional<Blinds> openHand() = 0;
    virtual bool isDealtIn(const Player& player) const = 0;

    void vacate(int seat);
    /// Brings the bots up to their number. They take seat 0, the best place on the screen, only at a full table.
    void seatBots();
    Duration now() const { return _scheduler.now(); }

private:
    void place(Player& player, int seat, const BuyIn& buyIn);
    /// A hand that is due sooner stays due.
    void scheduleHand(Duration pause);
    void startHand();
    void handEnded();
    void botSays(std::string_view line);

    TableRules _rules;
    Roster& _roster;
    Scheduler& _scheduler;
    Random _random;
    Seating _seating;
    Dealer _dealer;
    std::optional<Scheduler::Ticket> _nextHand;
};

} // namespace brelvan::sandbox
