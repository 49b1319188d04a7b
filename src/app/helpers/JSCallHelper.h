#pragma once

#include "app/model/BuddieVO.h"

#include <string>
#include <string_view>
#include <vector>

namespace brelvan {

/// What the client would ask of, and tell, a web page that hosts it. A device has no such page, so every operation
/// answers at once with nothing to show.
class JSCallHelper {
public:
    struct FriendVO {
        std::string userName;
        std::string userImageURL;
    };

    JSCallHelper() = delete;

    static constexpr char NEW_CREDIT_BUY[] = "newCreditBuy";

    static void inviteFriends() {}
    static std::string getRankWorld() { return {}; }
    static std::string getRankCountry() { return {}; }
    static std::vector<FriendVO> getFriendsToInvite() { return {}; }
    static std::vector<BuddieVO> getBuddieVOList() { return {}; }
    static void requestAchievementList() {}
    static bool isNewUser() { return false; }
    static std::string getWelcomeMessage() { return {}; }
    static std::vector<std::string> getDailyBonus() { return {}; }
    static std::string getHourLotteryValue() { return {}; }
    static void creditsChange(std::string_view /*clientsessionnumber*/, std::string_view /*userCreditFormatted*/) {}
    static void levelChange(std::string_view /*clientsessionnumber*/, std::string_view /*level*/) {}
    static void achievNumChange(std::string_view /*clientsessionnumber*/, std::string_view /*achiv_count*/,
                                std::string_view /*achiv_count_all*/) {}
    static void achievReach(std::string_view /*achievement*/) {}

private:
    // The page's own functions, for a build that runs in one.
    static constexpr char INVITE_FRIENDS[] = "inviteFriends";
    static constexpr char GET_RANK_WORLD[] = "getRankWorld";
    static constexpr char GET_RANK_COUNTRY[] = "getRankCountry";
    static constexpr char GET_FRIENDS_TO_INVITE[] = "getFriendsToInvite";
    static constexpr char GET_BUDDIES_ONLINE[] = "buddiesOnLine";
    static constexpr char IS_NEW_USER[] = "newUser";
    static constexpr char WELCOME_MESSAGE[] = "messageOnWelcome";
    static constexpr char DAILY_BONUS[] = "dailyBonus";
    static constexpr char GET_HOUR_LOTTERY_VALUE[] = "hourLotteryVal";
    static constexpr char CREDITS_CHANGE[] = "creditsChange";
    static constexpr char LEVEL_CHANGE[] = "levelChange";
    static constexpr char ACHIEV_NUM_CHANGE[] = "achievNumChange";
    static constexpr char ACHIEVE_REACH[] = "achieve_reach";
};

} // namespace brelvan
