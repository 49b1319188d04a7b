#include "framework/lite/utils/MemberTable.h"

namespace brelvan {

MemberTable::MemberTable(std::initializer_list<Member> members, const MemberTable* inherited)
    : _members(members), _inherited(inherited) {
    for (const Member& member : members)
        _names.push_back(member.name);
}

std::optional<Value> MemberTable::get(const Object& owner, std::string_view name) const {
    const Member* member = find(name);
    if (!member)
        return std::nullopt;
    return member->get(owner);
}

bool MemberTable::set(Object& owner, std::string_view name, const Value& value) const {
    const Member* member = find(name);
    if (!member || !member->set)
        return false;
    member->set(owner, value);
    return true;
}

const MemberTable::Member* MemberTable::find(std::string_view name) const {
    for (const Member& member : _members) {
        if (member.name == name)
            return &member;
    }
    return _inherited ? _inherited->find(name) : nullptr;
}

} // namespace brelvan
