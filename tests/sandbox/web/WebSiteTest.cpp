/*
 * Sends requests straight to the sandbox's web pages and checks the replies, with a game client
 * beside them where a page must agree with the game. Logins, the friends list and purchases are
 * covered, each with input that must be refused.
 */
#include "../TestClient.h"

#include "sandbox/Text.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brelvan::sandbox {
namespace {

using namespace testing;

TEST(WebSite, TheLoginChecksTheTokenAndRanksThePlayers) {
    Sandbox sandbox;
    const auto logIn = [&](const std::string& id, const std::string& token) {
        return nlohmann::json::parse(
            sandbox.request("/ver2/public/mobilelogin?uid=" + id + "&access_token=" + token).body);
    };
    EXPECT_FALSE(logIn("100001", "stolen").contains("user"));
    EXPECT_FALSE(logIn("901", sandbox.token()).contains("user")) << "a bot";
    // The id decodes to "a||b", which contains the separator of the game's messages.
    EXPECT_FALSE(logIn("a%7C%7Cb", sandbox.token()).contains("user"));

    const nlohmann::json reply = logIn("100001", sandbox.token());
    EXPECT_EQ(reply.at("user").at("userid"), "100001");
    for (const char* board : {"leadersWorld", "leadersCountry", "leadersFriends"}) {
        std::vector<std::int64_t> balances;
        for (const std::string& entry : split(reply.at("leaderBoards").at(board).get<std::string>(), ";"))
            balances.push_back(std::stoll(split(entry, "|").at(2)));
        EXPECT_GT(balances.size(), 8U) << board;
        // Walking backwards must give rising balances, so the board itself runs from the richest
        // down.
        EXPECT_TRUE(std::is_sorted(balances.rbegin(), balances.rend())) << board;
    }
}

TEST(WebSite, FriendsAreOfflineOrAtTheTableThatTheirNumberNames) {
    Sandbox sandbox;
    TestClient alex(sandbox);
    const std::string address = "/getdata/getfriendsonline_mobile.php?uid=100001&access_token=";
    EXPECT_EQ(sandbox.request(address + "stolen").status, 403);

    std::set<bool> states;
    for (const std::string& record : split(sandbox.request(address + sandbox.token()).body, ";")) {
        const Fields fields = split(record, "|");
        // The number packs the table above the low 16 bits and the port into them: table 4 gives 4
        // x 65536 + 2500 = 264644. Offline friends have -1.
        const int packed = std::stoi(fields.at(2));
        states.insert(packed != -1);
        if (packed == -1)
            continue;
        EXPECT_EQ(packed % 65536, 2500);
        // Asks the game itself about that table; the answer must contain the friend's name.
        alex.say("17x||" + std::to_string(packed / 65536));
        EXPECT_THAT(alex.await("37")[2], HasSubstr(fields[1]));
    }
    // Both kinds must have turned up, or the loop would have proved only half of the rule.
    EXPECT_THAT(states, SizeIs(2));
}

TEST(WebSite, APurchaseIsCreditedOnceAtItsListedValue) {
    constexpr std::int64_t PACKAGE_2 = 100'000'000'000'000;
    Sandbox sandbox;
    TestClient alex(sandbox);
    const std::int64_t start = alex.balance();
    EXPECT_THAT(sandbox.request("https://host:1/getdata/prices.php?x=1").body,
                HasSubstr("&value_2=100000000000000&price_2="));

    // The order decodes to a JSON object with a bare number as orderId and a productId that ends
    // in the package number.
    const auto googlePlay = [&](const std::string& order, const std::string& product,
                                const std::string& user = "100001") {
        return sandbox
            .request("/vyrpaypurchase/credit.php?signature=s&userId=" + user + "&orderJson=%7B%22orderId%22%3A" +
                     order + "%2C%22productId%22%3A%22pbrelvan%2E" + product + "%22%7D")
            .body;
    };
    // The receipt reads "x.brelvan.2".
    const auto appStore = [&](const std::string& identifier) {
        return sandbox
            .request("/iospurchases/credit.php", "receipt=eC5icmVsdmFuLjI%3D&userid=100001&identifier=" + identifier)
            .body;
    };
    // A repeat is answered with OK as well but adds nothing. Six requests hold four different
    // purchases, orders 1 and 2 and receipts a and b, hence the four packages below.
    EXPECT_THAT((Fields{googlePlay("1", "2"), googlePlay("1", "2"), googlePlay("2", "2"), appStore("a"), appStore("a"),
                        appStore("b")}),
                Each("OK"));
    EXPECT_THAT((Fields{googlePlay("3", "12"), googlePlay("3", "0"), googlePlay("3", "2", "5"), appStore("")}),
                Each(Ne("OK")));
    EXPECT_EQ(alex.balance(), start + 4 * PACKAGE_2);

    // Starts at 10 to stay clear of the order numbers used above. The 990 purchases run into a
    // ceiling of 10^18, which a signed 64-bit number still holds.
    for (int order = 10; order < 1000; ++order)
        googlePlay(std::to_string(order), "9");
    EXPECT_EQ(alex.balance(), 1'000'000'000'000'000'000) << "the balance stops short of overflowing";
}

} // namespace
} // namespace brelvan::sandbox
