/*
 * Turns one lobby entry, given as a list of texts, into a record. The constructor, toString() and
 * members() share a single member table, which decides the order of the fields.
 */
#include "framework/net/protocol/vo/TableVO.h"

#include "framework/lite/utils/MemberTable.h"
#include "framework/lite/utils/ObjectUtil.h"

namespace brelvan {

namespace {

const MemberTable& wireFields() {
    // Entries stand in wire order, from id to kind. A new field needs its place here, a member in
    // the class and a higher TableVO::FIELD_COUNT.
    static const MemberTable table({
        {"id", &TableVO::id},
        {"name", &TableVO::name},
        {"players", &TableVO::players},
        {"max_users", &TableVO::max_users},
        {"small_blind", &TableVO::small_blind},
        {"big_blind", &TableVO::big_blind},
        {"min_buy", &TableVO::min_buy},
        {"max_buy", &TableVO::max_buy},
        {"kind", &TableVO::kind},
    });
    return table;
}

} // namespace

TableVO::TableVO(std::span<const std::string> values) {
    ObjectUtil::applyArrayByPropertyNames(*this, wireFields().names(), Value::List(values.begin(), values.end()));
}

std::string TableVO::toString() const {
    return ObjectUtil::formatToString("TableVO", *this, wireFields().names());
}

const MemberTable& TableVO::members() const {
    return wireFields();
}

} // namespace brelvan
