#pragma once

#include "sandbox/casino/Table.h"

namespace brelvan::sandbox {

/// A table where players come and go between hands, bringing chips from their balance and taking them back to it.
class CashTable final : public Table {
public:
    CashTable(TableRules rules, Roster& roster, Scheduler& scheduler, std::uint64_t seed);

private:
    BuyIn quote(Chips amount) const override;
    void cashOut(Player& player, Chips stack) override { player.credit(stack); }
    void tidyUp() override;
    std::optional<Blinds> openHand() override { return rules().blinds; }
    bool isDealtIn(const Player& player) const override { return !player.sitsOut; }
};

} // namespace brelvan::sandbox
