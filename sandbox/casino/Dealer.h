#pragma once

#include "sandbox/Random.h"
#include "sandbox/Scheduler.h"
#include "sandbox/casino/Seating.h"

namespace brelvan::sandbox {

/// Runs the hands of one table: tells the watchers what happens, at the pace of the client's animations, asks people
/// for their moves and makes the bots'.
class Dealer {
public:
    Dealer(Seating& seating, Scheduler& scheduler, std::uint64_t seed, Duration turnTime,
           std::function<void()> onHandEnded);

    /// The hand being played, if any.
    const std::optional<Hand>& hand() const { return _hand; }

    /// Deals to the seats that have a `dealtStack`.
    void startHand(Blinds blinds);
    /// Brings the screen of one watcher up to date, whatever it showed before.
    void describeTo(const Player& watcher) const;
    /// Changes nothing unless it is the seat's turn and the action is legal.
    void act(int seat, Action action);
    /// Folds for a player who leaves. False when there is nothing left to decide and the cards must play on.
    bool release(int seat);

private:
    void continueAfter(Duration pause);
    void proceed();
    void beginTurn();
    void collectBets();
    void dealStreet();
    void showCards(const std::vector<int>& seats);
    void settle();
    void payNextAward();
    void recordWin(const Hand::Award& award, bool isShowdown);
    void endHand();

    void announce(int seat, Hand::Outcome outcome) const;
    void announceShowdownWin(const Hand::Award& award) const;
    void sendDeal(const Player& watcher, const std::vector<int>& seatsToRefresh) const;
    void sendControls(int seat) const;
    void sendControlsToAll() const;
    Message seatMessage(int seat) const;
    Message cardsMessage(const std::vector<int>& seats) const;
    Message turnMessage() const;

    bool isPlaying(int seat) const;
    bool isDealtToPerson() const;
    Duration thinkingTime();

    Seating& _seating;
    Scheduler& _scheduler;
    Duration _turnTime;
    std::function<void()> _onHandEnded;
    /// Seeds the hands in which a person plays, so that their cards don't depend on how long they first looked on.
    Random _seedsForPeople;
    Random _random;

    std::optional<Hand> _hand;
    int _lastButton = NO_SEAT;
    /// The seat that has been asked to move. During a pause there is none, even if the hand has a turn.
    int _askedSeat = NO_SEAT;
    bool _isNewRound = false;
    std::vector<int> _shownSeats;
    std::vector<Hand::Award> _unpaidAwards;
    Scheduler::Ticket _nextStep;
};

} // namespace brelvan::sandbox
