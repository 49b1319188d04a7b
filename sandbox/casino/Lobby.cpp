/*
 * Opens a fixed set of tables at construction and answers questions about them: lookup by id, a
 * suggestion for a player, where somebody sits, and the listing for the client. All of it reads
 * one vector to which tables are only appended, and a table's id is its position plus one. Rules
 * for a new room go to `objectionTo` first and then to `open`, which adds the id and picks the
 * class without checking anything itself.
 */
#include "sandbox/casino/Lobby.h"

#include "sandbox/casino/CashTable.h"
#include "sandbox/casino/SitAndGo.h"

namespace brelvan::sandbox {

namespace {

constexpr Chips THOUSAND = 1000;
constexpr Chips MILLION = 1000 * THOUSAND;
constexpr Chips BILLION = 1000 * MILLION;
constexpr Chips TRILLION = 1000 * BILLION;

// Ten quadrillion is 10^16, the figure spelled out in the refusal text of `objectionTo`, so the
// two have to change together.
constexpr Chips LARGEST_BUY_IN = 10'000 * TRILLION;
// Counts the standing tables too: they take 30 places, which leaves 170 for rooms opened later.
constexpr std::size_t MOST_TABLES = 200;
constexpr std::size_t LONGEST_NAME = 60;

TableRules cash(const char* name, TableKind kind, int seatCount, int botCount, Chips smallBlind,
                const char* password = "") {
    // All limits follow from the small blind: 100 gives blinds of 100/200 and a buy-in from 4,000
    // to 40,000.
    const Chips bigBlind = 2 * smallBlind;
    return {name, kind, seatCount, botCount, {smallBlind, bigBlind}, 20 * bigBlind, 200 * bigBlind, password};
}

// The buy-in is fixed, so its lower and upper limits are equal. A tenth comes on top as the fee:
// 10,000 costs 11,000 in all. Bots take all seats but one, so a single person is enough to fill
// the table.
TableRules sitAndGo(const char* name, int seatCount, Chips buyIn, int minutesPerLevel) {
    return {name, TableKind::SitAndGo, seatCount,      seatCount - 1, {50, 100}, buyIn, buyIn,
            "",   buyIn / 10,          minutesPerLevel};
}

/// In the order in which "play now" tries them.
std::vector<TableRules> standingTables() {
    using enum TableKind;
    // The order also decides the ids and the seeds that the tables draw, so an entry put in the
    // middle shifts both for those after it. The first entry doubles as the fallback of
    // `recommend`.
    return {
        cash("Emerald Room", Holdem, 9, 6, 100),
        cash("First Steps", Holdem, 6, 4, 25),
        cash("Lucky Seven", Holdem, 9, 8, 50),
        cash("Face to Face", Holdem, 2, 1, 100),
        cash("Full House", Holdem, 9, 9, 100),
        cash("Quiet Corner", Holdem, 6, 0, 50),
        cash("Riverboat", Holdem, 6, 5, 250),
        cash("Neon Nights", Holdem, 9, 7, 500),
        cash("Desert Rose", Holdem, 9, 5, THOUSAND),
        cash("Blue Lagoon", Holdem, 6, 3, THOUSAND),
        cash("Silver Spur", Holdem, 9, 8, 5 * THOUSAND),
        cash("High Noon", Holdem, 2, 1, 5 * THOUSAND),
        cash("Moonlight Deck", Holdem, 6, 4, 10 * THOUSAND),
        cash("Gold Rush", Holdem, 9, 6, 25 * THOUSAND),
        cash("Shark Tank", Holdem, 6, 5, 50 * THOUSAND),
        cash("Quick Draw (fast)", Fast, 6, 4, 100),
        cash("Lightning (fast)", Fast, 9, 7, THOUSAND),
        cash("Whirlwind (fast)", Fast, 2, 1, 10 * THOUSAND),
        sitAndGo("The Duel", 2, 10 * THOUSAND, 2),
        sitAndGo("Six Shooter", 6, 10 * THOUSAND, 2),
        sitAndGo("Nine Lives", 9, 50 * THOUSAND, 3),
        sitAndGo("Sunset Cup", 6, 200 * THOUSAND, 3),
        sitAndGo("Grand Final", 9, MILLION, 5),
        cash("Den (password: ace)", Private, 6, 4, 100, "ace"),
        cash("Loft (password: king)", Private, 9, 6, 5 * THOUSAND, "king"),
        cash("Velvet Lounge", Vip, 6, 4, 100 * THOUSAND),
        cash("Penthouse", Vip, 9, 6, MILLION),
        cash("Diamond Vault", Vip, 6, 5, BILLION),
        cash("Clash of Titans", Vip, 2, 1, 50 * BILLION),
        cash("Olympus", Vip, 9, 7, TRILLION),
    };
}

} // namespace

Lobby::Lobby(Roster& roster, Scheduler& scheduler, std::uint64_t seed)
    : _roster(roster), _scheduler(scheduler), _seeds(seed) {
    for (TableRules& rules : standingTables())
        open(std::move(rules));
}

Table* Lobby::find(std::int64_t id) const {
    // Ids start at 1. Zero, negative and too large ids give null before the vector is touched.
    return id >= 1 && id <= std::ssize(_tables) ? _tables[id - 1].get() : nullptr;
}

Table& Lobby::recommend(const Player& player) const {
    for (const auto& table : _tables) {
        const TableRules& rules = table->rules();
        const auto taken = std::ssize(table->seating().takenSeats());
        // The table needs company as well as a free seat. Somebody with 3,000 chips is passed over
        // at Emerald Room, which asks 4,000, and can land at First Steps, which asks 1,000.
        if (rules.kind == TableKind::Holdem && taken > 0 && taken < rules.seatCount && rules.minBuyIn <= player.balance)
            return *table;
    }
    // With no match the first table is returned, whether or not it is full or affordable. The
    // constructor has filled the vector, so there is a first one.
    return *_tables.front();
}

const Table* Lobby::whereIs(const Player& player) const {
    for (const auto& table : _tables) {
        // A table with a password is skipped, so a player who sits only there counts as being
        // nowhere.
        if (table->rules().password.empty() && table->seating().seatOf(player) != NO_SEAT)
            return table.get();
    }
    return nullptr;
}

Message Lobby::list(std::string_view kindLetter) const {
    Message message(reply::TABLES);
    for (const auto& table : _tables) {
        const TableRules& rules = table->rules();
        // The client has no tab for fast tables, so they also stand among the ordinary ones.
        if (kindLetter.empty() || kindLetter == rules.kindLetter() ||
            (kindLetter == "H" && rules.kind == TableKind::Fast))
            message.add(rules.id, rules.name, std::ssize(table->seating().takenSeats()), rules.seatCount,
                        rules.blinds.small, rules.blinds.big, rules.minBuyIn, rules.maxBuyIn, rules.kindLetter());
    }
    return message;
}

std::string Lobby::objectionTo(const TableRules& rules) const {
    if (_tables.size() >= MOST_TABLES)
        return "The casino has no space for another room.";
    // The length is in bytes, so an accented letter in UTF-8 uses up more than one of the 60.
    if (rules.name.empty() || rules.name.size() > LONGEST_NAME)
        return "Please give the room a short name.";
    if (rules.seatCount < 2 || rules.seatCount > MAX_SEATS)
        return "A room has 2 to 9 players.";
    if (rules.blinds.small < 1 || rules.blinds.big < rules.blinds.small)
        return "The blinds must be whole numbers, the big one no less than the small one.";
    if (rules.maxBuyIn < rules.minBuyIn || rules.maxBuyIn > LARGEST_BUY_IN)
        return "The buy-in must be a whole number, from the big blind up to 10 quadrillion.";
    return "";
}

Table& Lobby::open(TableRules rules) {
    // Taken before the table is appended, so the first room after the 30 standing tables gets 31,
    // which `find` maps back to index 30. The vector holds pointers, so references to older tables
    // stay valid as it grows.
    rules.id = static_cast<int>(_tables.size()) + 1;
    if (rules.kind == TableKind::SitAndGo)
        _tables.push_back(std::make_unique<SitAndGo>(std::move(rules), _roster, _scheduler, _seeds.next()));
    else
        _tables.push_back(std::make_unique<CashTable>(std::move(rules), _roster, _scheduler, _seeds.next()));
    return *_tables.back();
}

} // namespace brelvan::sandbox
