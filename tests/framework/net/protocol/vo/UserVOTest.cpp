/*
 * Checks how a UserVO cuts its text fields into lists and which values it offers to a panel by
 * name.
 */
#include "framework/net/protocol/vo/UserVO.h"

#include "framework/lite/utils/Value.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;

TEST(UserVO, CutsItsListsIntoItems) {
    UserVO user;
    EXPECT_TRUE(user.achievementList().empty());
    EXPECT_TRUE(user.bestHandCardsList().empty());

    // Empty achievements are skipped. Cards are cut in twos once the leading "-" is passed over,
    // and a last odd character stands alone.
    user.achievements = ",3,,0,";
    user.best_hand_cards = "-AsKd2";
    EXPECT_THAT(user.achievementList(), ElementsAre("3", "0"));
    EXPECT_THAT(user.bestHandCardsList(), ElementsAre("As", "Kd", "2"));
}

TEST(UserVO, AnswersAUserPanelByName) {
    UserVO user;
    user.firstname = "Ann";
    // The "?" already in the address makes the small picture's parameter begin with "&".
    user.avatar = "http://a.test/a?v=1";
    user.credit = "1234567";

    const Value data = Value::borrowed(user);
    EXPECT_EQ(data["userName"].toString(), "Ann");
    EXPECT_EQ(data["userImageURL"].toString(), user.avatar);
    EXPECT_EQ(data["userImageURLNormal"].toString(), user.avatar);
    EXPECT_EQ(data["userImageURLSmall"].toString(), "http://a.test/a?v=1&type=small");
    EXPECT_EQ(data["userCreditFormatted"].toString(), "$1,234,567");
    // A name it does not know gives an absent value, not an error.
    EXPECT_TRUE(data["data1"].isAbsent());
}

} // namespace
} // namespace brelvan
