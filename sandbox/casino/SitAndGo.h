#pragma once

#include "sandbox/casino/Table.h"

namespace brelvan::sandbox {

/// A one-table tournament that starts when its seats are full, with blinds that double. Once no person is left in
/// it, the bots are placed by their chips and the table opens again.
class SitAndGo final : public Table {
public:
    SitAndGo(TableRules rules, Roster& roster, Scheduler& scheduler, std::uint64_t seed);

private:
    BuyIn quote(Chips amount) const override;
    void cashOut(Player& player, Chips stack) override;
    void tidyUp() override;
    std::optional<Blinds> openHand() override;
    bool isDealtIn(const Player&) const override { return true; }

    void endIfDecided();
    /// The seats, shortest stack first; of two who went broke together, the one who began the hand with less.
    std::vector<int> seatsFromLastPlace() const;
    Chips prize(int place) const;

    std::optional<Duration> _startTime;
    int _level = 0;
};

} // namespace brelvan::sandbox
