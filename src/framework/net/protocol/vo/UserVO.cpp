/*
 * Fills a user record from the server's texts and derives display values from it on demand. Two
 * member tables serve it: one lists the wire fields in order, for the constructor and toArray(),
 * and the other adds the getters and refers to the first, for access by name. Formatting is left
 * to FormatUtil, which receives the stored texts, so the getters hold no results of their own.
 */
#include "framework/net/protocol/vo/UserVO.h"

#include "framework/lite/utils/ArrayUtil.h"
#include "framework/lite/utils/MemberTable.h"
#include "framework/lite/utils/ObjectUtil.h"
#include "framework/lite/utils/StringUtil.h"
#include "framework/utils/FormatUtil.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"

namespace brelvan {

namespace {

const MemberTable& wireFields() {
    // The order is the wire order, for reading and for toArray() alike. Getters must not be added
    // here, or the constructor would try to assign received values to them; they belong in
    // members().
    static const MemberTable table({
        {"firstname", &UserVO::firstname},
        {"surname", &UserVO::surname},
        {"country", &UserVO::country},
        {"city", &UserVO::city},
        {"avatar", &UserVO::avatar},
        {"uniq_username", &UserVO::uniq_username},
        {"level", &UserVO::level},
        {"money_in_play", &UserVO::money_in_play},
        {"last_operation", &UserVO::last_operation},
        {"in_game", &UserVO::in_game},
        {"credit", &UserVO::credit},
        {"gift", &UserVO::gift},
        {"achiv_count", &UserVO::achiv_count},
        {"achiv_count_all", &UserVO::achiv_count_all},
        {"achievements", &UserVO::achievements},
        {"biggest_won_pot", &UserVO::biggest_won_pot},
        {"best_hand", &UserVO::best_hand},
        {"best_hand_cards", &UserVO::best_hand_cards},
        {"hands_won", &UserVO::hands_won},
        {"highest_chips_level", &UserVO::highest_chips_level},
        {"joined_data", &UserVO::joined_data},
        {"buddies", &UserVO::buddies},
        {"vip_days", &UserVO::vip_days},
    });
    return table;
}

} // namespace

UserVO::UserVO(std::span<const std::string> values) {
    const auto& names = wireFields().names();
    // A server may know more of a user than this client does, which is not worth a warning.
    values = values.first(std::min(values.size(), names.size()));
    // The cut above leaves at most as many values as there are names, so each value has a field.
    // With fewer values the later fields keep their empty texts.
    ObjectUtil::applyArrayByPropertyNames(*this, names, Value::List(values.begin(), values.end()));
}

std::string UserVO::userImageURLSmall() const {
    return FormatUtil::convertUserImageURLToSmall(avatar);
}

std::string UserVO::userImageURLNormal() const {
    return FormatUtil::convertUserImageURLToNormal(avatar);
}

// Passes on the received text and not userCredit(), so the digits do not go through a double and
// lose none of their precision.
std::string UserVO::userCreditFormatted() const {
    return FormatUtil::formatChips(credit);
}

// Empty pieces are dropped after the split, so a doubled or trailing comma adds no nameless
// achievement: "a,,b," gives "a" and "b".
std::vector<std::string> UserVO::achievementList() const {
    return ArrayUtil::removedEmpty(split(achievements, ","));
}

std::string UserVO::biggestWonPotFormatted2() const {
    return FormatUtil::formatChipsWithNames(biggest_won_pot);
}

// A value below 1 matches no hand class and gives an empty text.
std::string UserVO::bestHandDescription() const {
    return FormatUtil::getHandDescriptionByValue(bestHand());
}

std::vector<std::string> UserVO::bestHandCardsList() const {
    constexpr int CARD_CODE_LENGTH = 2;
    // Stays 0 for an empty text, which then skips the UTF-8 step below and reaches substr() with a
    // valid position.
    std::size_t firstCard = 0;
    if (!best_hand_cards.empty())
        utf8::next(best_hand_cards, firstCard);
    // The leading character is skipped as a whole, even if it takes several bytes. With two
    // characters to a code, "?ABCD" is cut to "ABCD" and broken into "AB" and "CD".
    return StringUtil::breakString(best_hand_cards.substr(firstCard), CARD_CODE_LENGTH);
}

std::string UserVO::handsWonFormatted() const {
    return FormatUtil::formatCurrencyComas(hands_won);
}

std::string UserVO::highestChipsLevelFormatted() const {
    return FormatUtil::formatChips(highest_chips_level);
}

// Returns the 23 wire fields as texts in wire order, the same order that the constructor reads.
// Derived values such as the formatted credit are left out, because the names come from
// wireFields().
std::vector<std::string> UserVO::toArray() const {
    std::vector<std::string> texts;
    for (const Value& value : ObjectUtil::toArrayByPropertyNames(*this, wireFields().names()))
        texts.push_back(value.toString());
    return texts;
}

std::string UserVO::toString() const {
    // These are names of getters, not of wire fields, so they are found through the table in
    // members().
    return ObjectUtil::formatToString("UserVO", *this, {"userName", "userId"});
}

const MemberTable& UserVO::members() const {
    // The getters stand in a table of their own, linked to the wire table by the second argument,
    // so both kinds of name can be looked up while wireFields().names() still lists the fields
    // alone. The pointer stays valid because wireFields() returns a static object, which is
    // completed before this table and so destroyed after it.
    static const MemberTable table(
        {
            {"userName", &UserVO::userName},
            {"userImageURL", &UserVO::userImageURL},
            {"userImageURLSmall", &UserVO::userImageURLSmall},
            {"userImageURLNormal", &UserVO::userImageURLNormal},
            {"userId", &UserVO::userId},
            {"playMoney", &UserVO::playMoney},
            {"isInGame", &UserVO::isInGame},
            {"userCredit", &UserVO::userCredit},
            {"userCreditFormatted", &UserVO::userCreditFormatted},
            {"giftImageURL", &UserVO::giftImageURL},
            {"achievementCount", &UserVO::achievementCount},
            {"achievementTotal", &UserVO::achievementTotal},
            {"achievementList", &UserVO::achievementList},
            {"biggestWonPot", &UserVO::biggestWonPot},
            {"biggestWonPotFormatted2", &UserVO::biggestWonPotFormatted2},
            {"bestHand", &UserVO::bestHand},
            {"bestHandDescription", &UserVO::bestHandDescription},
            {"bestHandCards", &UserVO::bestHandCards},
            {"bestHandCardsList", &UserVO::bestHandCardsList},
            {"handsWon", &UserVO::handsWon},
            {"handsWonFormatted", &UserVO::handsWonFormatted},
            {"highestChipsLevel", &UserVO::highestChipsLevel},
            {"highestChipsLevelFormatted", &UserVO::highestChipsLevelFormatted},
            {"joinedDate", &UserVO::joinedDate},
            {"buddiesCount", &UserVO::buddiesCount},
            {"buddiesCountNum", &UserVO::buddiesCountNum},
            {"vipDaysAvailable", &UserVO::vipDaysAvailable},
        },
        &wireFields());
    return table;
}

} // namespace brelvan
