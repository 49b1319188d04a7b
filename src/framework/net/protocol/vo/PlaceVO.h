#pragma once

#include "framework/net/protocol/vo/UserVO.h"

namespace brelvan {

/// A seat of the joined table. The fields bear the server's names, in wire order.
class PlaceVO : public Object {
public:
    PlaceVO() = default;
    /// `user` is what the third value describes.
    PlaceVO(std::span<const std::string> values, UserVOPtr user);

    int placeIndex() const { return toInt(place_id); }
    double callMoney() const { return toNumber(value_of_call_money); }
    double tableMoney() const { return toNumber(money_on_table); }

    std::string toString() const override;

    std::string place_id;
    std::string value_of_call_money;
    /// Null for a free seat.
    UserVOPtr userVO;
    /// The chips that lie in front of the seat.
    std::string money_on_table;

protected:
    const MemberTable& members() const override;
};

} // namespace brelvan
