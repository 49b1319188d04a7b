/*
 * Builds a seat from its received texts and a user record made beforehand. The member table fixes
 * which text belongs to which field and also serves toString() and access by name.
 */
#include "framework/net/protocol/vo/PlaceVO.h"

#include "framework/lite/utils/MemberTable.h"
#include "framework/lite/utils/ObjectUtil.h"

namespace brelvan {

namespace {

const MemberTable& wireFields() {
    static const MemberTable table({
        {"place_id", &PlaceVO::place_id},
        {"value_of_call_money", &PlaceVO::value_of_call_money},
        {"userVO", &PlaceVO::userVO},
        {"money_on_table", &PlaceVO::money_on_table},
    });
    return table;
}

} // namespace

PlaceVO::PlaceVO(std::span<const std::string> values, UserVOPtr user) {
    // The third value keeps its slot here although it describes the user; without it,
    // money_on_table would not be fourth.
    ObjectUtil::applyArrayByPropertyNames(*this, wireFields().names(), Value::List(values.begin(), values.end()));
    // Must follow the filling above, so that the finished record is what stays in userVO.
    userVO = std::move(user);
}

std::string PlaceVO::toString() const {
    return ObjectUtil::formatToString("PlaceVO", *this, wireFields().names());
}

const MemberTable& PlaceVO::members() const {
    return wireFields();
}

} // namespace brelvan
