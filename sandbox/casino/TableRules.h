#pragma once

#include "sandbox/poker/Hand.h"

#include <string>

namespace brelvan::sandbox {

/// The values are the letters that travel.
enum class TableKind : char { Holdem = 'H', Fast = 'F', SitAndGo = 'S', Private = 'P', Vip = 'V' };

/// What is fixed about a table. At a sit-and-go both buy-ins are the entry price and the blinds are the first ones.
struct TableRules {
    std::string name;
    TableKind kind = TableKind::Holdem;
    int seatCount = MAX_SEATS;
    int botCount = 0;
    Blinds blinds;
    Chips minBuyIn = 0;
    Chips maxBuyIn = 0;
    std::string password;
    Chips fee = 0;
    int minutesPerLevel = 0;
    int id = 0;

    std::string kindLetter() const { return {static_cast<char>(kind)}; }
};

} // namespace brelvan::sandbox
