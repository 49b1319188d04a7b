/*
 * Creates the bots from the seed in the settings, then adds people as they sign in. Everybody
 * lives in one deque that only grows at its end, so pointers and references to players stay valid.
 * The bots come first in it, and `admit` relies on that when it picks the first buddies by index.
 */
#include "sandbox/casino/Roster.h"

#include "sandbox/Random.h"
#include "sandbox/Text.h"
#include "sandbox/casino/Gifts.h"

namespace brelvan::sandbox {

namespace {

/// Each has a drawing `art/avatars/NAME.svg`.
constexpr std::array BOT_NAMES{"Amber", "Indigo", "Jade",   "Coral", "Onyx",   "Ruby",  "Slate", "Olive",
                               "Hazel", "Cobalt", "Pearl",  "Rusty", "Violet", "Sage",  "Flint", "Saffron",
                               "Teal",  "Ivory",  "Jasper", "Lilac", "Copper", "Azure", "Moss",  "Scarlet",
                               "Ash",   "Opal",   "Sienna", "Mint",  "Plum",   "Sandy"};
constexpr std::array COUNTRIES{"US", "GB", "SE"};
// Multiplied by a random factor in the constructor. The steps repeat every five bots, so there are
// candidates for the cheap tables and for the dearest.
constexpr std::array<Chips, 5> BOT_WEALTH{1'000'000, 100'000'000, 10'000'000'000, 10'000'000'000'000,
                                          50'000'000'000'000};
constexpr int FIRST_BOT_ID = 901;
constexpr int GIFT_PERCENT = 25;

// The last bots cannot afford any table, so that every list of friends has some who are offline.
constexpr std::size_t IDLE_BOT_COUNT = 2;
constexpr std::size_t FIRST_BUDDY_COUNT = 8;
constexpr std::size_t PASSWORD_LENGTH = 24;

} // namespace

Roster::Roster(Settings settings) : _settings(std::move(settings)) {
    Random random(_settings.seed);
    for (std::size_t i = 0; i < BOT_NAMES.size(); ++i) {
        const bool isIdle = i >= BOT_NAMES.size() - IDLE_BOT_COUNT;
        // An idle bot ends up with a few hundred chips, below the 1,000 that First Steps asks.
        const Chips balance = (isIdle ? 1 : BOT_WEALTH[i % BOT_WEALTH.size()]) * random.between(100, 400);
        // The 30 bots get the ids 901 to 930.
        Player& bot = add(std::to_string(FIRST_BOT_ID + i), std::string("Bot ") + BOT_NAMES[i], BOT_NAMES[i], balance);
        bot.isBot = true;
        bot.country = COUNTRIES[i % COUNTRIES.size()];
        bot.boldness = random.between(-4, 7) / 100.0;
        bot.handsWon = random.between(10, 250);
        if (random.chance(GIFT_PERCENT))
            bot.giftUrl = _settings.webPlain + random.pick(GIFTS).path();
    }
}

Player* Roster::find(std::string_view id) {
    for (Player& player : _players) {
        if (player.id == id)
            return &player;
    }
    return nullptr;
}

Player* Roster::admit(const std::string& id) {
    // A returning person keeps their balance, password and buddies. A bot's id is refused, so
    // nobody can sign in as one.
    if (Player* known = find(id))
        return known->isBot ? nullptr : known;
    // Only the check matters here; the id itself is kept as text.
    if (!parseInteger(id))
        return nullptr;

    // The id from the settings gets the configured name; any other number becomes a guest.
    const bool isGuest = id != _settings.playerId;
    Player& person =
        add(id, isGuest ? "Guest " + id : _settings.playerName, isGuest ? "Guest" : "Player", STARTING_BALANCE);
    person.country = COUNTRIES.front();
    person.password = makeSecret(PASSWORD_LENGTH);
    // These are the last eight bots, indices 22 to 29, the two idle ones included. The friendship
    // is entered on both sides.
    for (std::size_t i = BOT_NAMES.size() - FIRST_BUDDY_COUNT; i < BOT_NAMES.size(); ++i) {
        person.buddyIds.insert(_players[i].id);
        _players[i].buddyIds.insert(id);
    }
    return &person;
}

Player& Roster::add(const std::string& id, std::string name, std::string portrait, Chips balance) {
    Player& player = _players.emplace_back();
    player.id = id;
    player.name = std::move(name);
    player.portrait = std::move(portrait);
    player.avatarUrl = _settings.webPlain + "/" + id + "/picture";
    // Going through `credit` sets the highest balance as well. No outlet is set yet, so nothing is
    // sent.
    player.credit(balance);
    return player;
}

} // namespace brelvan::sandbox
