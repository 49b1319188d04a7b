/*
 * Checks the text that a GameProtocol sends and logs. The tests call it over the fixture's
 * connection, then read the requests from the fake server and the log from the test runtime. A
 * request is a type followed by its fields, each closed by "||", so optional fields and fields
 * that themselves hold "||" need rules, which the table of cases pins down.
 */
#include "framework/net/protocol/GameProtocol.h"

#include "framework/net/protocol/ProtocolFixture.h"

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using GameProtocolTest = ProtocolFixture;

TEST_F(GameProtocolTest, SendsTheExactTextOfEachRequest) {
    UserVO user;
    user.firstname = "Ann";
    user.vip_days = "7";
    // Fields of a user record are parted by ",,", so 22 pairs of commas put `vip_days` 22 places
    // after `firstname`.
    const std::string record = "Ann" + std::string(2 * 22, ',') + "7";
    GameProtocol& p = protocol;

    // Pairs of sticks or commas in a chat text are escaped from the left: "|||a" becomes
    // "&dbstick&|a". `createPrivateRoom` also drops a single stick left at a field's end, since
    // "a|" before a separator would hand that stick to the next field. The amount of `raise` must
    // stay text, as a double would round 10000000000000001.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { p.authorize("u1", "p,,w"); }, "1||u1||p,,w||"},
        {[&] { p.authorize("u1", "pw", ""); }, "1||u1||pw||||"},
        {[&] { p.getTableList(); }, "3||"},
        {[&] { p.getTableList("S"); }, "3||S||"},
        {[&] { p.getTableList("s"); }, "3||"},
        {[&] { p.buyAndSitAtTable("12", "3", "500", true); }, "4||12||3||500||1||"},
        {[&] { p.buyAndSitAtTable("12", "3", "500", false); }, "4||12||3||500||0||"},
        {[&] { p.joinToTable("12", ""); }, "5||12||"},
        {[&] { p.joinToTable("12", "a||b"); }, "5||12||a&dbstick&b||"},
        {[&] { p.getTableInfo("12"); }, "6||12||"},
        {[&] { p.standUp(); }, "7||"},
        {[&] { p.sendPlayerInfo("3", "20", user, "40"); }, "9||3||20||" + record + "||40||"},
        {[&] { p.gotoLobby(); }, "9||"},
        {[&] { p.fold(); }, "10||"},
        {[&] { p.raise("10000000000000001"); }, "11||10000000000000001||"},
        {[&] { p.call(); }, "12||"},
        {[&] { p.check(); }, "13||"},
        {[&] { p.allIn(); }, "14||"},
        {[&] { p.sendChatMessage("é😀|||a,,,,"); }, "15||é😀&dbstick&|a&dbcomma&&dbcomma&||"},
        {[&] { p.getTableContent("12"); }, "17x||12||"},
        {[&] { p.playNow(); }, "47||"},
        {[&] { p.createPrivateRoom("a||", "b,,", "1", "2", "3", "4", "5||"); },
         "54||a&dbstick&||b&dbcomma&||1||2||3||4||5&dbstick&||"},
        {[&] { p.createPrivateRoom("a|", "|b|||", "|", "2", "3", "4", "5"); }, "54||a|||b&dbstick&||||2||3||4||5||"},
        {[&] { p.headsUp(1, user); }, "55||1||" + record + "||"},
        {[&] { p.getUserInfoByPlace(0); }, "56||0||"},
        {[&] { p.updateUserInfo(); }, "58||"},
        {[&] { p.buddiesRequest_sendRequest("u2"); }, "59||1||u2||"},
        {[&] { p.buddiesRequest_accept("u2"); }, "59||4||u2||"},
        {[&] { p.buddiesRequest_cancel("u2"); }, "59||5||u2||"},
        {[&] { p.buddiesRequest_ignore("u2"); }, "59||6||u2||"},
        {[&] { p.getAchievements(); }, "61||"},
        {[&] { p.setAutomuckStatus(true); }, "62||1||"},
        {[&] { p.showHideCards(true); }, "63||0||"},
        {[&] { p.showHideCards(false); }, "63||1||"},
        {[&] { p.giftRequest_sendGift("u2", "rose.png"); }, "65||0||u2||rose.png||"},
        {[&] { p.giftRequest_sendGift("u2", ""); }, "65||0||"},
        {[&] { p.giftRequest_sendGift("", "rose.png"); }, "65||0||"},
        {[&] { p.giftRequest_acceptGift(); }, "65||1||"},
        {[&] { p.setSitOut(false); }, "66||0||"},
    };
    for (const auto& [request, text] : cases) {
        request();
        // Asks for exactly one request, so a method that sends two, or none, fails as well.
        EXPECT_THAT(server.takeRequests(), ElementsAre(text));
    }
    EXPECT_THAT(takeLog(), Not(HasSubstr("WARNING")));
}

TEST_F(GameProtocolTest, WarnsOfAnUnknownTypeAndSendsItAllTheSame) {
    protocol.headsUp(-2, UserVO());
    EXPECT_THAT(server.takeRequests(), ElementsAre(testing::StartsWith("55||-2||")));
    // The line break inside the expected text ties the warning to the line right after the
    // command's own.
    EXPECT_THAT(takeLog(),
                HasSubstr(">>@@HEADS_UP command:55||\n"
                          "WARNING! Wrong value of parameter headsUpRequestType:-2! acceptableValues:1,3,4,5"));
}

TEST_F(GameProtocolTest, NoPasswordReachesTheLog) {
    const auto sendPasswords = [this] {
        protocol.authorize("u1", "secret");
        protocol.joinToTable("12", "secret||secret");
        protocol.createPrivateRoom("Den", "secret", "1", "2", "3", "4", "5");
    };
    sendPasswords();
    server.drop();
    // The second round runs with the connection lost, when the log must hide the passwords as
    // well.
    sendPasswords();

    const std::string log = takeLog();
    EXPECT_THAT(log, Not(HasSubstr("secret")));
    // Shows that the requests were logged at all, for an empty log would pass the check above. The
    // password "secret||secret" becomes a single ***, so neither half is left over.
    for (const char* line :
         {">>@@authorize command:1|| userId:u1", "1||u1||***||", "5||12||***||", "54||Den||***||1||"})
        EXPECT_THAT(log, HasSubstr(line));
}

TEST_F(GameProtocolTest, DispatchesOnceHoweverOftenItIsInitialized) {
    // The fixture has initialized the protocol once already. If this call hooked up a second
    // dispatcher, `resetGame()` would be recorded twice.
    protocol.initialize("game.test", 2500);
    server.send("14ee||");
    EXPECT_EQ(fired(), "resetGame()");
}

} // namespace
} // namespace brelvan
