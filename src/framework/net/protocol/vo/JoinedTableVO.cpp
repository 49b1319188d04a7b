/*
 * Fills a joined table's record from a list of texts and makes its fields readable by name. One
 * member table drives it all: the constructor, toString() and members() take their names from it,
 * so they agree on the fields and their order.
 */
#include "framework/net/protocol/vo/JoinedTableVO.h"

#include "framework/lite/utils/MemberTable.h"
#include "framework/lite/utils/ObjectUtil.h"

namespace brelvan {

namespace {

const MemberTable& wireFields() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The order of the entries is the wire order; moving one would put received
    // values into the wrong fields.
    static const MemberTable table({
        {"table_id", &JoinedTableVO::table_id},
        {"name", &JoinedTableVO::name},
        {"min_buy", &JoinedTableVO::min_buy},
        {"max_buy", &JoinedTableVO::max_buy},
        {"dealer_index", &JoinedTableVO::dealer_index},
        {"current_player_index", &JoinedTableVO::current_player_index},
        {"small_blind", &JoinedTableVO::small_blind},
        {"big_blind", &JoinedTableVO::big_blind},
        {"index_of_small_blind", &JoinedTableVO::index_of_small_blind},
        {"index_of_big_blind", &JoinedTableVO::index_of_big_blind},
        {"max_connected_users", &JoinedTableVO::max_connected_users},
        {"kind_of_table", &JoinedTableVO::kind_of_table},
        {"sitngo_fee", &JoinedTableVO::sitngo_fee},
        {"sitngo_blind_time", &JoinedTableVO::sitngo_blind_time},
    });
    return table;
}

} // namespace

// Values are matched to names by position: the first goes to table_id, the second to name.
JoinedTableVO::JoinedTableVO(std::span<const std::string> values) {
    ObjectUtil::applyArrayByPropertyNames(*this, wireFields().names(), Value::List(values.begin(), values.end()));
}

std::string JoinedTableVO::toString() const {
    return ObjectUtil::formatToString("JoinedTableVO", *this, wireFields().names());
}

const MemberTable& JoinedTableVO::members() const {
    return wireFields();
}

} // namespace brelvan
