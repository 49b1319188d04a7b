#pragma once

#include "framework/lite/utils/Object.h"
#include "platform/core/Numbers.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brelvan {

/// A user as the server describes one. The fields hold the received texts under the server's names, in wire order.
/// Fields and getters can also be read by name, as a UserPanel does.
class UserVO : public Object {
public:
    UserVO() = default;
    /// Fields beyond the values stay empty, and values beyond the fields are ignored.
    explicit UserVO(std::span<const std::string> values);

    const std::string& userName() const { return firstname; }
    const std::string& userImageURL() const { return avatar; }
    std::string userImageURLSmall() const;
    std::string userImageURLNormal() const;
    const std::string& userId() const { return uniq_username; }
    double playMoney() const { return toNumber(money_in_play); }
    bool isInGame() const { return !in_game.empty(); }
    double userCredit() const { return toNumber(credit); }
    std::string userCreditFormatted() const;
    const std::string& giftImageURL() const { return gift; }
    int achievementCount() const { return toInt(achiv_count); }
    int achievementTotal() const { return toInt(achiv_count_all); }
    std::vector<std::string> achievementList() const;
    double biggestWonPot() const { return toNumber(biggest_won_pot); }
    std::string biggestWonPotFormatted2() const;
    int bestHand() const { return toInt(best_hand); }
    std::string bestHandDescription() const;
    const std::string& bestHandCards() const { return best_hand_cards; }
    std::vector<std::string> bestHandCardsList() const;
    double handsWon() const { return toNumber(hands_won); }
    std::string handsWonFormatted() const;
    double highestChipsLevel() const { return toNumber(highest_chips_level); }
    std::string highestChipsLevelFormatted() const;
    const std::string& joinedDate() const { return joined_data; }
    const std::string& buddiesCount() const { return buddies; }
    int buddiesCountNum() const { return toInt(buddies); }
    int vipDaysAvailable() const { return toInt(vip_days); }

    std::vector<std::string> toArray() const;
    std::string toString() const override;

    std::string firstname;
    std::string surname;
    std::string country;
    std::string city;
    std::string avatar;
    std::string uniq_username;
    std::string level;
    std::string money_in_play;
    std::string last_operation;
    std::string in_game;
    std::string credit;
    std::string gift;
    std::string achiv_count;
    std::string achiv_count_all;
    std::string achievements;
    std::string biggest_won_pot;
    std::string best_hand;
    /// One character without meaning, then the card codes.
    std::string best_hand_cards;
    std::string hands_won;
    std::string highest_chips_level;
    std::string joined_data;
    std::string buddies;
    std::string vip_days;

protected:
    const MemberTable& members() const override;
};

/// A record never changes, so all who receive it share it. Null stands for no user.
using UserVOPtr = std::shared_ptr<const UserVO>;

} // namespace brelvan
