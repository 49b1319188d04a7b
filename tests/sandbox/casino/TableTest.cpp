/*
 * Plays poker hands at the sandbox's tables and checks chips, secrecy of cards, legal moves, time
 * limits, leaving, prizes and seeds. One test drives a Casino directly and counts its chips; the
 * others act through TestClients and judge by the messages. Picture rebuilds the visible state
 * from those messages, so that two clients' views can be compared. Time is simulated: hands go on
 * only as the clock is advanced, which the clients' awaits do as well. Move codes recur
 * throughout: "10" folds, "11" raises, "12" calls, "13" checks and "14" goes all in.
 */
#include "../TestClient.h"
#include "../poker/Cards.h"

#include "sandbox/casino/Casino.h"

#include <gmock/gmock.h>

namespace brelvan::sandbox {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr Chips START = Roster::STARTING_BALANCE;
// Table ids. Bots play at the first, while at the second the tests count on the clients they seat
// themselves.
constexpr int LIVELY = 1, EMPTY = 6, DUEL = 19, SIX_SHOOTER = 20;

// Does not wait for an answer, so the caller has to await or check the outcome.
void sit(TestClient& client, int table, int seat = 0, Chips amount = 10'000) {
    client.say("5||" + std::to_string(table));
    client.say("4||" + std::to_string(table) + "||" + std::to_string(seat) + "||" + std::to_string(amount) + "||0");
}

/// Goes all in at every turn until a message with this code comes.
Fields shoveUntil(TestClient& client, Sandbox& sandbox, std::string_view code) {
    // Starts at the messages still to come, so an older one with the code does not count. It reads
    // by index because advancing appends to the list, and does without await(), which would skip
    // either the turns or the code sought.
    for (std::size_t read = client.messages.size();; ++read) {
        while (read == client.messages.size())
            sandbox.advance(sandbox.untilNextTask().value());
        Fields message = client.messages[read];
        if (message[0] == code)
            return message;
        if (message[0] == "47" && message[1] != "0" && message[1] != "4")
            client.say("14");
    }
}

/// What a client shows that adds up the messages as they come.
struct Picture {
    std::map<std::string, Chips> piles, stacks;
    Chips centre = 0;
    std::string board, turn;

    explicit Picture(const std::vector<Fields>& messages) {
        for (const Fields& message : messages)
            apply(message[0], message);
        // A seat told to have bet 0 must equal a seat of which nothing was told, or two equal
        // views would differ.
        std::erase_if(piles, [](const auto& pile) { return pile.second == 0; });
    }

    void apply(const std::string& code, const Fields& field) {
        // "21e" also adds to the centre below: the bets leave the seats and their sum arrives in
        // the middle, so the total stays the same.
        if (code == "14e" || code == "14ee" || code == "21e")
            piles.clear();
        if (code == "14ee") {
            centre = 0;
            board = turn = "";
        } else if (code == "9") {
            // Bets are added to a pile, while stacks are replaced by the value told.
            piles[field[1]] += std::stoll(field[4]);
            stacks[field[1]] = std::stoll(split(field[3], ",,")[7]);
        } else if (code == "17" || code == "19" || code == "21") {
            piles[field[1]] += std::stoll(field[2]);
            stacks[field[1]] = std::stoll(field[3]);
        } else if (code == "18" || code == "22") {
            centre -= std::stoll(field[2]);
            stacks[field[1]] = std::stoll(field[3]);
        } else if (code == "18p") {
            stacks[field[1]] = std::stoll(field[2]);
        } else if (code == "21e" || code == "50") {
            centre += std::stoll(field.back());
        } else if (code == "25") {
            board = field[1];
        } else if (code == "48") {
            turn = field[1];
        }
    }

    // Sums the centre and, for each seat with a known stack, its stack and any pile before it.
    // Moving chips between the three leaves the sum unchanged.
    Chips total() const {
        Chips sum = centre;
        for (const auto& [seat, stack] : stacks)
            sum += stack + (piles.contains(seat) ? piles.at(seat) : 0);
        return sum;
    }
};

TEST(Table, ChipsAreConservedOverTenThousandBotHands) {
    Casino casino{{.seed = 7}};
    Player& watcher = *casino.roster.admit("1");
    // Adds balances and stacks but not bets or pots, so it is exact only between hands, when
    // everything has been paid out. Table ids run from 1 without a gap, and the first one not
    // found ends the loop.
    const auto countChips = [&] {
        Chips sum = 0;
        for (const Player& player : casino.roster.players())
            sum += player.balance;
        for (int id = 1; const Table* table = casino.lobby.find(id); ++id) {
            for (const Seat& seat : table->seating().seats)
                sum += seat.stack;
        }
        return sum;
    };
    const Chips chips = countChips();

    std::map<std::string, int> seen;
    int sidePots = 0;
    watcher.outlet = [&](const Message& message) {
        const std::string code = message.text().substr(0, message.text().find('|'));
        ++seen[code];
        sidePots += code == "22" && message.text().find("side pot") != std::string::npos;
        // The centre is told to be empty here, which is a moment when the chips can be counted.
        if (message.text() == "50||||0||") {
            ASSERT_EQ(countChips(), chips) << "after hand " << seen["15e"];
        }
    };
    for (const int id : {1, 2, 5, 7, 30}) {
        casino.lobby.find(id)->join(watcher);
        // Two thousand hands at each of five tables. The assertion in the outlet leaves only that
        // lambda, so HasFailure() is what ends the loop.
        for (const int goal = seen["15e"] + 2000; seen["15e"] < goal && !HasFailure();)
            casino.scheduler.advance(casino.scheduler.untilNextTask().value());
        casino.lobby.find(id)->leave(watcher);
        // Lets the hand under way finish, so that no chips are in a pot at the final count.
        casino.scheduler.advance(10min);
    }

    EXPECT_EQ(countChips(), chips);
    EXPECT_GT(sidePots, 0);
    for (const char* code : {"13", "16", "17", "18", "18p", "19", "20", "21", "22"})
        EXPECT_GT(seen[code], 100) << code;
}

TEST(Table, AnIdleTableWaitsForANewcomerButOnlyUntilTheySit) {
    Sandbox sandbox;
    TestClient alex(sandbox);
    alex.say("5||1");
    // Watching alone starts no deal within five seconds. Once the newcomer sits, the first hand
    // comes within one second, with cards for them.
    sandbox.advance(5s);
    EXPECT_THAT(alex.all("14e"), IsEmpty());

    alex.say("4||1||0||10000||0");
    sandbox.advance(1s);
    ASSERT_THAT(alex.all("14e"), SizeIs(1));
    EXPECT_NE(alex.all("14e")[0][1], "");
    EXPECT_EQ(alex.all("47").at(0)[1], "4") << "actions can be ticked during the deal";
    sandbox.advance(3s);
    EXPECT_THAT(alex.all("14e"), SizeIs(1));
}

TEST(Table, TheMessagesAddUpAndALatecomerSeesWhatTheOthersSee) {
    Sandbox sandbox;
    TestClient alex(sandbox);
    sit(alex, LIVELY);
    alex.say("6||1");
    const Chips chips = Picture(alex.messages).total();
    for (int turn = 0; turn < 12; ++turn) {
        const Fields controls = alex.awaitTurn();
        // Somebody who leaves takes their stack along, and the total could no longer match.
        ASSERT_THAT(alex.all("11"), IsEmpty()) << "the count holds only while nobody leaves";
        TestClient latecomer(sandbox, "7");
        latecomer.say("5||1");
        latecomer.say("6||1");

        const Picture seen(alex.messages);
        EXPECT_EQ(seen.total(), chips);
        // The latecomer learns the state from a single request, the other from the whole history.
        // The last value is the seat to act, 0, since it is this client's turn.
        EXPECT_THAT(Picture(latecomer.messages), FieldsAre(seen.piles, seen.stacks, seen.centre, seen.board, "0"));
        // Checks when that is offered, calls less than 1000 and folds otherwise, which keeps the
        // client from losing the stack early.
        alex.say(controls[1] == "3" ? "13" : std::stoll(controls[2]) < 1000 ? "12" : "10");
    }
}

TEST(Table, CardsAreSecretUntilTheShowdownWhichMarksTheWinningFive) {
    Sandbox sandbox;
    TestClient alex(sandbox), guest(sandbox, "7"), watcher(sandbox, "8");
    watcher.say("5||6");
    sit(alex, EMPTY, 0);
    sit(guest, EMPTY, 3);
    // Field 1 of the deal holds the receiver's own cards, kept here by seat for the comparisons
    // below.
    const std::map<std::string, std::string> held{{"0", alex.await("14e")[1]}, {"3", guest.await("14e")[1]}};
    alex.awaitTurn();
    EXPECT_EQ(guest.all("47").back()[1], "4") << "waiting";
    alex.say("12");
    // After the call the guest's check ends the first round. Three rounds of two checks follow,
    // the guest first in each, which makes 1 + 3 * 2 = 7.
    for (int check = 0; check < 7; ++check) {
        TestClient& player = check == 0 || check % 2 == 1 ? guest : alex;
        player.awaitTurn();
        player.say("13");
    }
    watcher.say("6||6");
    for (const std::string& card : split(held.at("0"), ",")) {
        // Must run before the showdown is awaited, which reveals the cards to everyone. The
        // pattern wants a separator or an edge on both sides, so a card's name inside other text
        // does not match.
        EXPECT_THAT(guest.messages, Each(Each(Not(ContainsRegex("(^|[:,])" + card + "($|[,;])")))));
        EXPECT_THAT(watcher.messages, Each(Each(Not(ContainsRegex("(^|[:,])" + card + "($|[,;])")))));
    }

    EXPECT_EQ(watcher.await("26")[1], "3:" + held.at("3") + ";0:" + held.at("0"));
    const Fields win = watcher.await("22");
    // A reset would stop the card backs of the deal from coming in, on the first deal as on the one asked for.
    for (std::size_t i = 0; i + 1 < watcher.messages.size(); ++i) {
        if (watcher.messages[i][0] == "14e") {
            EXPECT_NE(watcher.messages[i + 1][0], "14ee") << "message " << i;
        }
    }
    EXPECT_THAT(watcher.all("14e"), SizeIs(2));
    // Five board cards and then the winner's two, in the same order as the marks below.
    const std::vector<Card> seven = cards(watcher.all("25").back()[1] + "," + held.at(win[1]), ",");
    // The winner's part begins with the seat and a colon. Skipping two characters holds for seats
    // of one digit, and the three after them are two marks and their comma.
    const Fields marks = split(win[4] + "," + win[5].substr(win[5].find(win[1] + ":") + 2, 3), ",");
    std::vector<Card> marked;
    for (std::size_t i = 0; i < seven.size(); ++i) {
        if (marks.at(i) == "1")
            marked.push_back(seven[i]);
    }
    EXPECT_THAT(marked, SizeIs(5));
    // The five marked cards must be worth as much as the best hand from the seven.
    EXPECT_EQ(HandValue(marked), HandValue(seven));
}

TEST(Table, OnlyALegalMoveInTurnCountsAndAfterTwentySecondsTheDealerChecksOrFolds) {
    Sandbox sandbox;
    TestClient alex(sandbox), guest(sandbox, "7");
    sit(alex, EMPTY, 0);
    sit(guest, EMPTY, 1);
    const Fields controls = alex.awaitTurn();
    // There are 50 to call, and a raise must lie from 200 to 10000, so 199 and 10001 below miss by
    // one.
    EXPECT_THAT(controls, ElementsAre("47", "2", "50", "200", "10000", "100", Not(IsEmpty())));

    const std::size_t told = guest.messages.size();
    // Stops one millisecond short of the limit. The moves that follow are refused and must not
    // restart the count, so one more millisecond folds the hand.
    sandbox.advance(19'999ms);
    guest.say("10");
    for (const char* move : {"13", "11||199", "11||10001", "11||1e3", "11"}) {
        alex.say(move);
        EXPECT_EQ(alex.awaitTurn(), controls) << move;
    }
    // Neither the guest's move out of turn nor the refused ones may be told to the table.
    EXPECT_EQ(guest.messages.size(), told);
    sandbox.advance(1ms);
    EXPECT_THAT(guest.messages.back(), ElementsAre("16", "0", "<font color='#FF00000'>Alex</font> folds", "50", "100"));

    guest.awaitTurn();
    guest.say("12");
    // In the next hand the guest's call leaves nothing to pay, so the idle player is checked
    // instead of folded.
    EXPECT_EQ(guest.await("20")[1], "0");
}

TEST(Table, ALeaversChipsReturnToTheBalanceAndAnAllInPlaysOn) {
    Sandbox sandbox;
    TestClient alex(sandbox), guest(sandbox, "7");
    sit(alex, EMPTY, 0);
    sit(guest, EMPTY, 1);
    alex.awaitTurn();
    alex.say("9");
    alex.await("2");
    // The blind of 50 already paid stays in the pot.
    EXPECT_EQ(alex.balance(), START - 50);
    // The winner had put in 100, of which 50 were not matched and go back. The pot is 50 + 50 =
    // 100, and the stack 10000 - 50 + 100 = 10050.
    EXPECT_THAT(guest.await("18"), ElementsAre("18", "1", "100", "10050"));

    guest.await("14ee");
    sit(alex, EMPTY, 0);
    guest.awaitTurn();
    guest.say("14");
    // Drops the connection right after going all in. The hand goes on without the guest, who
    // leaves the table only once it is over.
    guest.session.reset();
    alex.awaitTurn();
    alex.say("10");
    EXPECT_EQ(alex.await("11")[1], guest.id);
    // Won 50 in the first hand and the other's blind of 100 in the second.
    EXPECT_EQ(TestClient(sandbox, guest.id).balance(), START + 150);
}

TEST(Table, ABrokePlayerIsOfferedTheCashier) {
    Sandbox sandbox;
    TestClient alex(sandbox);
    sit(alex, LIVELY);
    EXPECT_THAT(shoveUntil(alex, sandbox, "51"), ElementsAre("51", "0"));
    EXPECT_THAT(alex.all("11"), Contains(ElementsAre("11", alex.id)));
    // The chips brought to the table are lost, and the rest of the balance is untouched.
    EXPECT_EQ(alex.balance(), START - 10'000);
}

TEST(Table, ASitAndGoEndsInAPlaceWithItsPrizeAndOpensAgain) {
    Sandbox sandbox({.isFast = true});
    TestClient alex(sandbox);
    std::set<std::string> places;
    for (int round = 0; round < 30; ++round) {
        const bool isDuel = round % 2 == 0;
        const Chips before = alex.balance();
        sit(alex, isDuel ? DUEL : SIX_SHOOTER, 0, 1000);
        // Entering costs 11'000, whatever amount the request names. The prizes add up to 10'000
        // per player: 20'000 for two, and 39'000 + 21'000 = 60'000 for six.
        ASSERT_EQ(alex.balance(), before - 11'000);
        const Fields result = shoveUntil(alex, sandbox, "57");
        const Chips prize = result[1] == "1" ? (isDuel ? 20'000 : 39'000) : result[1] == "2" && !isDuel ? 21'000 : 0;
        EXPECT_EQ(result[2], std::to_string(prize));
        EXPECT_EQ(alex.balance(), before - 11'000 + prize);
        places.insert(result[1]);
    }
    // Sixth place is possible only at the larger table. Thirty rounds, fifteen at each, are played
    // to see these places come up.
    EXPECT_THAT(places, IsSupersetOf({"1", "2", "6"}));
}

TEST(Table, ASeedRepeatsAPlayersCardsHoweverLongTheyFirstLookedOn) {
    const auto firstCards = [](std::uint64_t seed, Duration watched) {
        Sandbox sandbox({.seed = seed});
        TestClient alex(sandbox);
        alex.say("47");
        // Hands may be played while the client looks on, for 200 seconds in one case, and they
        // must not shift the cards dealt to the client later.
        sandbox.advance(watched);
        sit(alex, LIVELY);
        // Waiting for the turn makes sure that the last deal told is one the client takes part in.
        alex.awaitTurn();
        return alex.all("14e").back()[1];
    };
    EXPECT_EQ(firstCards(1, 0s), firstCards(1, 200s));
    EXPECT_NE(firstCards(1, 0s), firstCards(2, 0s));
}

} // namespace
} // namespace brelvan::sandbox
