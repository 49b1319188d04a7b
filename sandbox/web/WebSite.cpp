/*
 * Picks the handler for a web request by its path alone: login, prices, friends, gift lists,
 * purchases and two support pages have fixed paths, and any other is tried as a picture. Login and
 * the friends list first pass through authenticate, and pictures come from the painter. In the
 * leaderboards and the friends list, a bar parts the fields of a record and a semicolon parts the
 * records.
 */
#include "sandbox/web/WebSite.h"

#include "sandbox/Text.h"
#include "sandbox/casino/Casino.h"
#include "sandbox/casino/Gifts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace brelvan::sandbox {

namespace {

constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;

// A friend's whereabouts travel as one number: the table's id above the sixteen bits of the port.
constexpr int PORT_BITS = 16;
constexpr int OFFLINE = -1;

// Title and text go into the HTML unescaped, so they must be valid markup as they stand, like the
// literals that answer passes.
WebReply page(const std::string& title, const std::string& text) {
    return {
        "<!doctype html><meta charset='utf-8'><title>" + title +
            "</title>"
            "<body style='background:#141a35;color:#f3f5ff;font:18px Inter,sans-serif;margin:15vh auto;max-width:32em'>"
            "<h1 style='color:#ffd35a'>" +
            title + "</h1><p>" + text + "</p>",
        "text/html; charset=utf-8"};
}

WebReply creditReply(bool isCredited) {
    return {isCredited ? "OK" : "ERROR"};
}

/// The gifts of a category, or the categories when none is named.
WebReply giftCatalogue(const std::string& category) {
    std::vector<std::string> names;
    for (const Gift& gift : GIFTS) {
        if (category.empty())
            names.emplace_back(gift.category);
        else if (category == gift.category)
            names.push_back(gift.fileName());
    }
    // unique drops only equal neighbours, so a category is listed once as long as its gifts stand
    // together in GIFTS.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.empty())
        return {.body = "No such category", .status = NOT_FOUND};
    return {(category.empty() ? "categories=" : "gifts=") + join(names, "|")};
}

} // namespace

WebSite::WebSite(Casino& casino, Painter painter)
    : _casino(casino), _painter(std::move(painter)), _shop(casino.roster) {}

WebReply WebSite::answer(const WebRequest& request) {
    const std::string& path = request.path();
    if (path == "/ver2/public/mobilelogin")
        return logIn(request);
    if (path == "/getdata/prices.php")
        return {ChipShop::priceList()};
    if (path == "/getdata/getfriendsonline_mobile.php")
        return friends(request);
    if (path == "/resources/gifts/index.php")
        return giftCatalogue(request.variable("category"));
    if (path == "/vyrpaypurchase/credit.php")
        return creditReply(_shop.creditGooglePlay(request));
    if (path == "/iospurchases/credit.php")
        return creditReply(_shop.creditAppStore(request));
    if (path == "/support/open.php")
        return page("Brelvan Poker support", "You are playing in the local sandbox, which has no support desk.");
    if (path == "/brelvanhd/send_ticket.php")
        return page("Report a player", "You are playing in the local sandbox, so this report goes nowhere.");
    return picture(path);
}

Player* WebSite::authenticate(const WebRequest& request) const {
    // The token is compared first, so admit is called only when it matches; any other token gives
    // null, which both callers answer with a refusal.
    return request.variable("access_token") == _casino.token ? _casino.roster.admit(request.variable("uid")) : nullptr;
}

WebReply WebSite::logIn(const WebRequest& request) const {
    // The error stands unless the player is let in, when the whole object is replaced. The status
    // is 200 either way, so a refusal shows only in the body, unlike in friends, which answers
    // 403.
    nlohmann::json reply{{"error", "The access token is not valid"}};
    if (const Player* player = authenticate(request)) {
        const auto isAnybody = [](const Player&) { return true; };
        const auto isCompatriot = [&](const Player& other) { return other.country == player->country; };
        // The player counts among the friends by address, which works only while players() yields
        // the roster's own objects and not copies.
        const auto isFriend = [&](const Player& other) {
            return &other == player || player->buddyIds.contains(other.id);
        };
        reply = {
            {"welcomemessage", "Welcome to Brelvan Poker, " + player->name + "!"},
            {"leaderBoards",
             {{"leadersWorld", leaderboard(isAnybody)},
              {"leadersCountry", leaderboard(isCompatriot)},
              {"leadersFriends", leaderboard(isFriend)}}},
            {"user", {{"userid", player->id}, {"sessionID", player->password}}},
        };
    }
    return {reply.dump(), "application/json"};
}

WebReply WebSite::friends(const WebRequest& request) const {
    const Player* player = authenticate(request);
    if (!player)
        return {.body = "The access token is not valid", .status = FORBIDDEN};
    std::vector<std::string> records;
    for (const std::string& id : player->buddyIds) {
        const Player& buddy = *_casino.roster.find(id);
        const Table* table = _casino.lobby.whereIs(buddy);
        // Table 3 gives 3 << 16, or 196608, with the port in the sixteen bits left free below. An
        // id must stay under 32768 for the result to fit a positive int, which also keeps it apart
        // from OFFLINE.
        const int whereabouts = table ? table->rules().id << PORT_BITS | GAME_PORT : OFFLINE;
        records.push_back(join({id, buddy.name, std::to_string(whereabouts)}, "|"));
    }
    return {join(records, ";")};
}

std::string WebSite::leaderboard(const std::function<bool(const Player&)>& includes) const {
    // A multimap keeps players with equal balances, in the order in which the roster gave them; a
    // map would drop all but one.
    std::multimap<Chips, const Player*, std::greater<>> richestFirst;
    for (const Player& player : _casino.roster.players()) {
        if (includes(player))
            richestFirst.emplace(player.balance, &player);
    }
    std::vector<std::string> entries;
    for (const auto& [balance, player] : richestFirst)
        entries.push_back(join({player->name, player->avatarUrl, std::to_string(balance)}, "|"));
    return join(entries, ";");
}

WebReply WebSite::picture(const std::string& path) const {
    const std::vector<std::string> steps = split(path, "/");
    // A path such as "/7/picture" splits into an empty step, "7" and "picture", hence the three.
    const Player* player = steps.size() == 3 && steps[2] == "picture" ? _casino.roster.find(steps[1]) : nullptr;
    const Gift* gift = findGift(path);
    std::string png;
    // The player wins if the path fits both. Without a painter, or for a drawing that it lacks,
    // png stays empty and the reply is 404.
    if (_painter && (player || gift))
        png = _painter(player ? "avatars/" + player->portrait : "gifts/" + std::string(gift->name));
    if (png.empty())
        return {.body = "Not found", .status = NOT_FOUND};
    return {std::move(png), "image/png"};
}

} // namespace brelvan::sandbox
