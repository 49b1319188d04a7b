/*
 * Talks to a sandbox as its clients do, with messages of a code and fields parted by "||", and
 * checks the answers for logins, table lists, rooms, seats, chat, gifts and buddies. TestClient
 * signs in on construction and stores what it receives; await() reads on from the last message
 * read and lets sandbox time pass. Awaits must therefore follow the order in which the messages
 * come, as those of other codes are skipped for good. The last tests send garbage and long random
 * sequences of requests.
 */
#include "TestClient.h"

#include "sandbox/Random.h"
#include "sandbox/Text.h"
#include "sandbox/casino/Roster.h"

#include <gmock/gmock.h>

namespace brelvan::sandbox {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr Chips START = Roster::STARTING_BALANCE;

// The sandbox is declared before the client, which refers to it, and so outlives it.
struct SessionTest : Test {
    Sandbox sandbox;
    TestClient alex{sandbox};

    /// Plays now and takes seat 0.
    void sitDown(TestClient& client) {
        client.say("47");
        // The table comes from field 1 of the answer "8"; "13" then confirms the seat. The buy-in
        // is 10000.
        client.say("4||" + client.await("8")[1] + "||0||10000||0");
        client.await("13");
    }
};

// The client is already signed in, so a failed login must also take away what it could do before:
// the request "3" gets no answer. The refusal is the one message expected, with an empty field and
// a reason.
TEST_F(SessionTest, AWrongPasswordOpensNothing) {
    for (const char* login : {"1||100001||guess", "1||100001", "1||901||", "1||nobody||"}) {
        alex.messages.clear();
        alex.say(login);
        alex.say("3");
        EXPECT_THAT(alex.messages, ElementsAre(ElementsAre("1", "", Not(IsEmpty())))) << login;
    }
}

TEST_F(SessionTest, ASecondLoginEndsTheFirstAndFindsItsChips) {
    sitDown(alex);
    const TestClient again(sandbox);
    EXPECT_EQ(alex.await("49")[2], "1");
    EXPECT_TRUE(alex.isClosed);
    // The first session's seat must be given up before the new login is answered, or the record
    // would lack the 10000 chips on the table.
    EXPECT_EQ(again.balance(), START);
}

TEST_F(SessionTest, ListsEachKindOfTableAndWhoSitsThere) {
    for (const std::string kind : {"F", "S", "P", "V"}) {
        alex.say("3||" + kind);
        alex.await("3");
        const Fields list = alex.await("4");
        // The code is followed by nine fields for each table, so the size leaves a remainder of 1
        // and the kind stands at 9, 18 and so on.
        ASSERT_EQ(list.size() % 9, 1U);
        for (std::size_t field = 9; field < list.size(); field += 9)
            EXPECT_EQ(list[field], kind);

        alex.say("17x||" + list.at(1));
        const Fields content = alex.await("37");
        EXPECT_EQ(content[1], list[1] + ",," + kind);
        // Users are parted by "::" and their details by ",,". Their number has to agree with the
        // count that the list gives for the table.
        const Fields users = split(content[2], "::");
        EXPECT_EQ(std::to_string(users.size()), list[3]);
        EXPECT_THAT(split(users[0], ",,"), AllOf(SizeIs(23), Contains(HasSubstr(";Bot "))));
    }
}

// Each refused form differs from the accepted one below in one or two fields: no name, ten for the
// last number, 0 or 20 for the 5, or a pair out of bounds. The huge number still fits 64 bits, so
// it is a limit that refuses it and not a failed conversion.
TEST_F(SessionTest, APrivateRoomNeedsASoundFormAndThenItsPassword) {
    for (const char* form :
         {"||pw||100||1000||5||10||6", "Den||pw||100||1000||5||10||10", "Den||pw||100||1000||0||10||6",
          "Den||pw||100||1000||20||10||6", "Den||pw||0||9||5||10||6", "Den||pw||1||9000000000000000000||5||10||6"}) {
        alex.say(std::string("54||") + form);
        EXPECT_EQ(alex.messages.back()[0], "49") << form;
    }
    alex.say("54||Den||pw||100||1000||5||10||6");
    const Fields room = alex.await("8");
    EXPECT_THAT(room, ElementsAre("8", _, "Den", "100", "1000", _, _, "5", "10", _, _, "6", "P", _, _));

    TestClient guest(sandbox, "7");
    // Without a password the guest is asked for one with "64"; a wrong one gives "NG" in place of
    // the room's id.
    guest.say("5||" + room[1]);
    guest.await("64");
    guest.say("5||" + room[1] + "||wrong");
    EXPECT_EQ(guest.await("8")[1], "NG");
    guest.say("5||" + room[1] + "||pw");
    EXPECT_EQ(guest.await("8")[1], room[1]);
}

TEST_F(SessionTest, ASeatMustBeFreeAndItsBuyInWithinTheLimitsAndTheBalance) {
    alex.say("47");
    alex.say("6||1");
    const std::string taken = alex.await("9")[1];
    // The first is a seat somebody holds. 3999 and 40001 lie outside the table's limits, "x" is no
    // number, and 9 and -1 are no seats.
    for (const std::string& seatAndAmount :
         {taken + "||10000", {"0||3999"}, {"0||40001"}, {"0||x"}, {"9||10000"}, {"-1||10000"}})
        alex.say("4||1||" + seatAndAmount + "||0");
    alex.say("3||V");
    const Fields vip = alex.await("4");
    alex.say("5||" + vip[10]);
    // With nine fields per table, 10 is the second table's id and 16 its seventh field, used here
    // as the buy-in. Only the balance stands in the way of this one.
    alex.say("4||" + vip[10] + "||0||" + vip[16] + "||0");

    EXPECT_THAT(alex.messages.back(), ElementsAre("49", HasSubstr("enough chips"), "0"));
    EXPECT_THAT(alex.all("13"), IsEmpty());
    EXPECT_EQ(alex.balance(), START);
}

TEST_F(SessionTest, ChatReachesTheTableAsTypedAndABotAnswers) {
    sitDown(alex);
    TestClient guest(sandbox, "7");
    guest.say("47");
    alex.say("15||a &dbstick& b");
    EXPECT_THAT(guest.await("30"), ElementsAre("30", "Alex", "a &dbstick& b", "0"));
    EXPECT_THAT(guest.await("30")[1], StartsWith("Bot "));
}

TEST_F(SessionTest, AConfirmedGiftShowsAtTheSeatAndItsReceiverAsksToBeBuddies) {
    sitDown(alex);
    alex.say("6||1");
    Fields seat = alex.await("9");
    // Captures seat by reference, so it asks about whichever seat the loop below ends on.
    const auto isBuddy = [&] {
        alex.say("56||" + seat[1]);
        return alex.await("56")[2] == "1";
    };
    while (seat[1] == "0" || split(seat[3], ",,")[21] != "0") // on to a bot without buddies
        seat = alex.await("9");
    const Fields bot = split(seat[3], ",,");
    const std::string picture = "http://127.0.0.1/resources/gifts/Luxury/Crown.png";

    // A gift is offered with "65||0" and confirmed with "65||1". The picture from elsewhere is not
    // taken up, so the confirmation after it has nothing to confirm, and the next "65" to arrive
    // belongs to the valid offer.
    alex.say("65||0||" + bot[5] + "||http://elsewhere/x.png");
    alex.say("65||1");
    alex.say("65||0||" + bot[5] + "||" + picture);
    EXPECT_THAT(alex.await("65"), ElementsAre("65", "0", "Alex", bot[0], _, bot[4], picture));
    alex.say("65||1");
    EXPECT_THAT(alex.await("65"), ElementsAre("65", "2", seat[1], picture));
    EXPECT_THAT(alex.await("60"), ElementsAre("60", "Generous Soul", "1", "11"));

    // Accepting has no effect until the bot's own request "59||3" has come; the same message works
    // afterwards.
    alex.say("59||4||" + bot[5]);
    EXPECT_FALSE(isBuddy()) << "accepted before being asked";
    EXPECT_THAT(alex.await("59"), ElementsAre("59", "3", bot[4], bot[0], bot[5]));
    alex.say("59||4||" + bot[5]);
    EXPECT_TRUE(isBuddy());
}

// The same request serves both ways: it asks a stranger and ends an existing tie, which is told
// with "7".
TEST_F(SessionTest, ABotAcceptsABuddyRequestAndAskingAgainEndsTheTie) {
    alex.say("59||1||901");
    EXPECT_THAT(alex.await("59"), ElementsAre("59", "2", _, _, "Alex", "Bot Amber"));
    EXPECT_THAT(alex.await("59"), ElementsAre("59", "4", _, "Bot Amber"));
    alex.say("59||1||901");
    EXPECT_EQ(alex.await("59")[1], "7");
}

TEST_F(SessionTest, GarbageClosesOnlyItsOwnConnectionButMessagesMayComeInAnyPieces) {
    // Explicit lengths keep the zero that ends a message. The long one has no zero at all, so it
    // must be refused before it is complete.
    for (const std::string& garbage :
         {std::string("GET / HTTP/1.1\r\n\0", 17), std::string(100'000, '!'), std::string("!!\0", 3)}) {
        TestClient vandal(sandbox, "7");
        vandal.session->receive(garbage);
        EXPECT_TRUE(vandal.isClosed);
    }
    // The session has to collect the bytes until the zero arrives and answer just then.
    for (const char byte : sandbox.scrambler().scramble("58||") + '\0')
        alex.session->receive({&byte, 1});
    EXPECT_EQ(alex.messages.back()[0], "58");
}

TEST_F(SessionTest, SurvivesRequestsAndDisconnectionsInAnyOrder) {
    const Fields requests{"4||%||0||10000",
                          "4||%||1||10000",
                          "4||%||2||4000",
                          "4||%||0||4000",
                          "5||%",
                          "6||%",
                          "7",
                          "9",
                          "10",
                          "11||600",
                          "12",
                          "12",
                          "13",
                          "13",
                          "14",
                          "56||1",
                          "62||1",
                          "66||1",
                          "66||0",
                          "59||1||2",
                          "59||4||1",
                          "65||0||2||/resources/gifts/Luxury/Gold.png",
                          "65||1"};
    // A fixed seed makes a failure repeatable.
    Random random(5);
    for (const std::string table : {"1", "4", "6", "19", "20"}) {
        std::array<std::unique_ptr<TestClient>, 3> clients;
        for (int step = 0; step < 6000; ++step) {
            const int index = random.between(0, 2);
            std::unique_ptr<TestClient>& client = clients[index];
            if (!client || random.chance(1)) {
                // The old client goes first. Otherwise it would still exist while the new one
                // signs in with the same id, and a second login would be tried in place of a
                // disconnection.
                client.reset();
                client = std::make_unique<TestClient>(sandbox, std::to_string(index + 1));
                client->say("5||" + table);
            }
            const std::string request = random.pick(requests);
            // Requests that give up the seat are mostly skipped, so that the clients stay seated
            // long enough to play.
            const bool leavesSeat = request == "7" || request == "9" || request == "5||%";
            // Puts the table's number in place of "%"; a request without one is sent unchanged.
            if (!leavesSeat || random.chance(25))
                client->say(join(split(request, "%"), table));
            sandbox.advance(Duration(random.between(0, 600)));
        }
    }
    // The clients went out of scope with each table's round, so nobody is left watching.
    sandbox.advance(10min);
    EXPECT_EQ(sandbox.untilNextTask(), std::nullopt) << "a table nobody watches comes to rest";
}

} // namespace
} // namespace brelvan::sandbox
