#pragma once

#include "sandbox/casino/Table.h"

#include <memory>

namespace brelvan::sandbox {

/// The casino's tables: the standing ones and the rooms that players open. A table lives as long as the lobby.
class Lobby {
public:
    Lobby(Roster& roster, Scheduler& scheduler, std::uint64_t seed);

    Table* find(std::int64_t id) const;
    /// A lively hold'em table with a free seat that the player can afford.
    Table& recommend(const Player& player) const;
    /// A table open to all at which the player sits, if any.
    const Table* whereIs(const Player& player) const;
    /// The tables of the kind with this letter, or all of them for no letter.
    Message list(std::string_view kindLetter) const;

    /// Why a private room cannot be opened with these rules; empty when it can.
    std::string objectionTo(const TableRules& rules) const;
    Table& open(TableRules rules);

private:
    Roster& _roster;
    Scheduler& _scheduler;
    Random _seeds;
    std::vector<std::unique_ptr<Table>> _tables;
};

} // namespace brelvan::sandbox
