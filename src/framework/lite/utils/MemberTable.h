#pragma once

#include "framework/lite/utils/TextForm.h"
#include "framework/lite/utils/Value.h"
#include "platform/core/Numbers.h"

#include <functional>

namespace brelvan {

/// The value as a field of that type holds it. An absent value gives the type's own nothing.
template <typename Field>
Field fieldFrom(const Value& value) {
    if constexpr (std::is_same_v<Field, Value>)
        return value;
    else if (value.isAbsent())
        return Field{};
    else if constexpr (std::is_same_v<Field, bool>)
        return !value.isEmpty();
    else if constexpr (std::is_same_v<Field, int>)
        return toInt(value.toNumber());
    else if constexpr (std::is_same_v<Field, double>)
        return value.toNumber();
    else if constexpr (std::is_convertible_v<std::string, Field>)
        return value.toString();
    else if constexpr (std::is_base_of_v<Object, typename Field::element_type>)
        return value.as<typename Field::element_type>();
    else
        return std::dynamic_pointer_cast<typename Field::element_type>(value.displayObject());
}

/// The fields and properties of a class that can be reached by name:
///
///     const MemberTable& Player::members() const {
///         static const MemberTable table({{"credit", &Player::credit}, {"userName", &Player::userName}});
///         return table;
///     }
///
/// What can be set is a bool, int, double, text, optional text, Value or shared pointer; a getter may give anything
/// that makes a Value.
class MemberTable {
public:
    struct Member {
        /// A field, or a getter for a read-only member.
        template <typename Owner, typename Field>
        Member(std::string_view memberName, Field Owner::*field)
            : name(memberName), get([field](const Object& owner) -> Value {
                  return std::invoke(field, static_cast<const Owner&>(owner));
              }) {
            if constexpr (!std::is_function_v<Field>) {
                set = [field](Object& owner, const Value& value) {
                    static_cast<Owner&>(owner).*field = fieldFrom<Field>(value);
                };
            }
        }

        template <typename Getter, typename Owner, typename Argument>
        Member(std::string_view memberName, Getter getter, void (Owner::*setter)(Argument))
            : Member(memberName, getter) {
            set = [setter](Object& owner, const Value& value) {
                (static_cast<Owner&>(owner).*setter)(fieldFrom<std::remove_cvref_t<Argument>>(value));
            };
        }

        /// For a type that a Value cannot stand for as it is.
        Member(std::string_view memberName, Value (*getter)(const Object&), void (*setter)(Object&, const Value&))
            : name(memberName), get(getter), set(setter) {}

        std::string name;
        std::function<Value(const Object&)> get;
        std::function<void(Object&, const Value&)> set;
    };

    /// `inherited` is the table of the base class, where it has one.
    explicit MemberTable(std::initializer_list<Member> members, const MemberTable* inherited = nullptr);

    /// In the order given, without the inherited ones.
    const std::vector<std::string>& names() const { return _names; }

    /// The owner must be of the class that the table describes.
    std::optional<Value> get(const Object& owner, std::string_view name) const;
    bool set(Object& owner, std::string_view name, const Value& value) const;

private:
    const Member* find(std::string_view name) const;

    std::vector<Member> _members;
    std::vector<std::string> _names;
    const MemberTable* _inherited;
};

} // namespace brelvan
