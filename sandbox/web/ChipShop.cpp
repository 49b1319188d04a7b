/*
 * Credits chip packages on the strength of the text a client sends. Each store's method draws a
 * user id, a proof and a key for the purchase from the web request and hands them to credit, which
 * finds the player and the package and adds the chips the first time the key turns up. The price
 * list and the crediting read the same table, so their amounts agree.
 */
#include "sandbox/web/ChipShop.h"

#include "sandbox/Text.h"
#include "sandbox/casino/Roster.h"
#include "sandbox/web/WebRequest.h"

#include <algorithm>

namespace brelvan::sandbox {

namespace {

struct Package {
    Chips trillions;
    const char* price;
};

/// The offers that the client advertises.
constexpr auto PACKAGES = std::to_array<Package>({{50, "5"},
                                                  {100, "9"},
                                                  {200, "12.50"},
                                                  {300, "18"},
                                                  {600, "25"},
                                                  {1000, "49"},
                                                  {2000, "49"},
                                                  {5000, "99"},
                                                  {10'000, "199"}});
constexpr Chips TRILLION = 1'000'000'000'000;
/// Purchases stop adding here, far enough below the end of 64 bits for any winnings.
constexpr Chips LARGEST_BALANCE = 1'000'000 * TRILLION;

/// The product ids of both stores end in "brelvan." and the package's number.
const Package* packageNamedIn(const std::string& proof) {
    for (std::size_t i = 0; i < PACKAGES.size(); ++i) {
        const std::string ending = "brelvan." + std::to_string(i + 1);
        // The character after the number must not be another digit: "brelvan.12" contains
        // "brelvan.1" but does not name package 1. At the end of the proof, substr gives an empty
        // string and does not throw.
        const std::size_t found = proof.find(ending);
        if (found != std::string_view::npos && !parseInteger(proof.substr(found + ending.size(), 1)))
            return &PACKAGES[i];
    }
    return nullptr;
}

std::string base64Decoded(std::string_view text) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = DIGITS.find(character);
        if (digit == std::string_view::npos)
            continue;
        // For "TW", the digits 19 and 22 make 1238 with 12 bits held; shifting right by 4 gives
        // 77, the letter M, and 4 bits wait for the next digit. Older bits pile up on the left,
        // but the cast to char drops them.
        bits = bits << 6 | static_cast<unsigned>(digit);
        if ((bitCount += 6) >= 8)
            bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

} // namespace

std::string ChipShop::priceList() {
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < PACKAGES.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        pairs.push_back("value_" + number + "=" + std::to_string(PACKAGES[i].trillions * TRILLION));
        pairs.push_back("price_" + number + "=" + PACKAGES[i].price);
    }
    return join(pairs, "&");
}

bool ChipShop::creditGooglePlay(const WebRequest& request) {
    const std::string order = request.variable("orderJson");
    return !request.variable("signature").empty() && credit(request.variable("userId"), order, order);
}

bool ChipShop::creditAppStore(const WebRequest& request) {
    const std::string identifier = request.variable("identifier");
    const std::string receipt = base64Decoded(request.variable("receipt"));
    return !identifier.empty() && credit(request.variable("userid"), receipt, identifier + " " + receipt);
}

bool ChipShop::credit(const std::string& userId, const std::string& proof, const std::string& purchaseKey) {
    Player* player = _roster.find(userId);
    const Package* package = packageNamedIn(proof);
    if (!player || player->isBot || !package)
        return false;
    // A refusal above leaves the key unused, so the purchase can be sent again. At a balance of
    // 999,980 trillion, the package of 50 trillion adds just the 20 that remain below the limit,
    // and a balance at the limit gets nothing.
    if (_creditedKeys.insert(purchaseKey).second)
        player->credit(std::clamp<Chips>(LARGEST_BALANCE - player->balance, 0, package->trillions * TRILLION));
    return true;
}

} // namespace brelvan::sandbox
