/*
 * Checks that a packed room id splits into port and room, and that report addresses keep a user id
 * apart from their other parameters.
 */
#include "app/utils/PokerUtil.h"

#include "app/utils/PokerURLUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

TEST(PokerUtil, UnpacksWhereAFriendPlays) {
    // The port sits in the low 16 bits and the room above them; -1 comes back as port -1 in room
    // 0.
    const std::tuple<int, int, int, std::optional<std::string>> cases[] = {
        {17 * 65536 + 2500, 2500, 17, "Las Vegas"}, {2501, 2501, 0, std::nullopt}, {-1, -1, 0, std::nullopt}};
    for (const auto& [packed, port, room, casino] : cases) {
        EXPECT_EQ(PokerUtil::getPortIdByUserRoomId(packed), port);
        EXPECT_EQ(PokerUtil::getRoomIdByUserRoomId(packed), room);
        EXPECT_EQ(PokerUtil::getCasinoNameByPortId(port), casino);
    }
}

TEST(PokerURLUtil, AUserIdCannotChangeTheKindOfAReport) {
    const TestRuntime runtime;
    const std::string page = "http://report.test/brelvanhd/send_ticket.php";
    EXPECT_EQ(PokerURLUtil::getProfileChipsellingButtonURL("42"), page + "?repuser=42&report=0");
    EXPECT_EQ(PokerURLUtil::getProfileCheatingButtonURL("42"), page + "?repuser=42&report=1");
    // Escaped as %26, %3D and %23, the id can neither add a second report parameter nor cut off
    // the real one.
    EXPECT_EQ(PokerURLUtil::getProfileOtherButtonURL("4&report=0#"), page + "?repuser=4%26report%3D0%23&report=2");
}

} // namespace
} // namespace brelvan
