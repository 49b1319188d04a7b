#include "framework/lite/utils/Object.h"

#include "framework/lite/utils/reflection/ClassRegistry.h"

namespace brelvan {

std::optional<Value> Object::member(std::string_view name) const {
    return members().get(*this, name);
}

bool Object::setMember(std::string_view name, const Value& value) {
    return members().set(*this, name, value);
}

bool Object::hasMember(std::string_view name) const {
    return member(name).has_value();
}

std::string Object::toString() const {
    return objectText(typeid(*this));
}

const MemberTable& Object::members() const {
    static const MemberTable none({});
    const MemberTable* defined = ClassRegistry::membersOf(*this);
    return defined ? *defined : none;
}

} // namespace brelvan
