/*
 * The tests split server messages and turn them into records. Most feed the numbers 1, 2, 3 and so
 * on as field values, so each member should hold its own place in the message and a swapped or
 * skipped field shows at once. Commands split at "||", users at ",,", and seat lists pair an index
 * with its content.
 */
#include "framework/net/protocol/CommandParserUtil.h"

#include "platform/core/Strings.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using Parser = CommandParserUtil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each record is filled with its positions, counted from 1.
class CommandParserUtilTest : public testing::Test {
protected:
    static std::string positions(int count, std::string_view delimiter) {
        TextList values;
        for (int position = 1; position <= count; ++position)
            values.push_back(std::to_string(position));
        return join(values, delimiter);
    }

    // The leading 0 stands in the command's place at index 0, so field 1 sits at index 1. The last
    // delimiter closes the final field.
    static TextList command(int fieldCount) { return Parser::splitCommand("0||" + positions(fieldCount, "||") + "||"); }

    TestRuntime runtime{{.assets = {}}};
};

TEST_F(CommandParserUtilTest, SplitsFromTheLeft) {
    // Of three bars the first two are the delimiter, and the third belongs to the next field.
    EXPECT_THAT(Parser::splitCommand("30||a|||b||"), ElementsAre("30", "a", "|b", ""));
    // The flag drops the one empty item after the final comma; the empty item before it stays.
    EXPECT_THAT(Parser::splitList("2c,2d,,", true), ElementsAre("2c", "2d", ""));
    EXPECT_THAT(Parser::splitList(""), ElementsAre(""));
}

TEST_F(CommandParserUtilTest, PutsEachItemAtItsSeat) {
    // Gaps are filled with empty lists, a later entry replaces an earlier one for the same seat,
    // and anything after a second colon is dropped. Seat x counts as 0 and 1.9 as 1. Empty and
    // negative seats are skipped, and so are 64 and above, so that a huge index cannot make a huge
    // list or wrap round to a low seat.
    const std::pair<std::string, SeatList<TextList>> cases[] = {
        {"", {}},
        {"2:a,b;0:c", {{"c"}, {}, {"a", "b"}}},
        {"0:a;0:b:c", {{"b"}}},
        {"1:a;1", {{}, {}}},
        {"0:", {{""}}},
        {"x:a;1.9:b", {{"a"}, {"b"}}},
        {":a;-1:b;-2:c", {}},
        {"64:a;2000000000:b;4294967296:c;1e999:d", {}},
    };
    for (const auto& [text, list] : cases)
        EXPECT_EQ(Parser::splitAssocCompoundList(text), list) << text;

    // Users are separated by two colons, so the single one in the address survives. Eight commas
    // are four delimiters, which put the address in the fifth field, the avatar. Seat 2 has no
    // data and stays null, and the last seat is out of range.
    const auto users = Parser::parseShowTableContentUsers("1;Ann,,,,,,,,http://a.test/a.png::::2;::999999999;Bob");
    ASSERT_THAT(users, ElementsAre(nullptr, testing::NotNull(), nullptr));
    EXPECT_EQ(users[1]->userImageURL(), "http://a.test/a.png");
}

TEST_F(CommandParserUtilTest, CutsTheTableListIntoGroupsOfNine) {
    const auto tables = Parser::parseTableList(command(18));
    ASSERT_EQ(tables.size(), 2);
    const TableVO& t = tables[1];
    EXPECT_EQ(
        join({t.id, t.name, t.players, t.max_users, t.small_blind, t.big_blind, t.min_buy, t.max_buy, t.kind}, " "),
        "10 11 12 13 14 15 16 17 18");

    // Six left over fields are too few for another table, but seven are enough, since they reach
    // min_buy, here 9 + 7 = 16.
    EXPECT_EQ(Parser::parseTableList(command(9 + 6)).size(), 1);
    EXPECT_EQ(Parser::parseTableList(command(9 + 7)).at(1).min_buy, "16");
}

TEST_F(CommandParserUtilTest, ReadsTheJoinedTableInWireOrder) {
    const JoinedTableVO t = *Parser::parseCofirmJoinToTable(command(14));
    EXPECT_EQ(join({t.table_id, t.name, t.min_buy, t.max_buy, t.dealer_index, t.current_player_index, t.small_blind,
                    t.big_blind, t.index_of_small_blind, t.index_of_big_blind, t.max_connected_users, t.kind_of_table,
                    t.sitngo_fee, t.sitngo_blind_time},
                   " "),
              positions(14, " "));

    // Without a closing delimiter the fourteenth field does not count as complete and is read as
    // empty.
    const TextList unclosed = Parser::splitCommand("8||" + positions(14, "||"));
    EXPECT_EQ(Parser::parseCofirmJoinToTable(unclosed)->sitngo_blind_time, "");
}

TEST_F(CommandParserUtilTest, ReadsAndWritesAUserInWireOrder) {
    // The user has 23 fields, so the last two of the 25 values are ignored and are missing when it
    // is written back.
    const UserVO u = *Parser::parseUserData(positions(25, ",,"));
    EXPECT_EQ(join({u.firstname,      u.surname,         u.country,      u.city,
                    u.avatar,         u.uniq_username,   u.level,        u.money_in_play,
                    u.last_operation, u.in_game,         u.credit,       u.gift,
                    u.achiv_count,    u.achiv_count_all, u.achievements, u.biggest_won_pot,
                    u.best_hand,      u.best_hand_cards, u.hands_won,    u.highest_chips_level,
                    u.joined_data,    u.buddies,         u.vip_days},
                   " "),
              positions(23, " "));
    EXPECT_EQ(Parser::serializeUserData(u), positions(23, ",,"));
}

TEST_F(CommandParserUtilTest, WarnsOfAShortRecordButNotOfALongUser) {
    Parser::parseUserData(positions(25, ",,"));
    EXPECT_THAT(runtime.system.traces, IsEmpty());

    // Ten values end at in_game, so the user is in the game, while the credit that would follow is
    // missing and prints as $0.
    const UserVOPtr user = Parser::parseUserData(positions(10, ",,"));
    EXPECT_THAT(runtime.system.traces, ElementsAre(HasSubstr("propertyNameList.length != valueList.length!")));
    EXPECT_TRUE(user->isInGame());
    EXPECT_EQ(user->userCreditFormatted(), "$0");
}

TEST_F(CommandParserUtilTest, RecordsPrintThemselvesForTheLog) {
    // Labels are cut to three letters, so two different members of the user both appear as "use".
    EXPECT_EQ(Parser::parsePlayerInfo(Parser::splitCommand("9||2||20||" + positions(23, ",,") + "||40||")).toString(),
              "[PlaceVO pla:2 val:20 use:[UserVO use:1 use:6] mon:40]");
    EXPECT_EQ(Parser::parseTableList(command(9)).at(0).toString(),
              "[TableVO id:1 nam:2 pla:3 max:4 sma:5 big:6 min:7 max:8 kin:9]");
}

} // namespace
} // namespace brelvan
