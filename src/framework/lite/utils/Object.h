#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvan {

class MemberTable;
class Value;

/// The base of whatever a Value can hold by reference. It has no members by name until its class lists some in
/// `members`, or is defined in the ClassRegistry.
class Object {
public:
    virtual ~Object() = default;

    /// Nothing when the object has no member of that name.
    virtual std::optional<Value> member(std::string_view name) const;
    /// False when there is no such member, or it is read-only.
    virtual bool setMember(std::string_view name, const Value& value);
    bool hasMember(std::string_view name) const;
    /// The names of the members that were set at run time; those that the class declares are not among them.
    virtual std::vector<std::string> keys() const { return {}; }

    virtual std::string toString() const;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

    virtual const MemberTable& members() const;
};

} // namespace brelvan
