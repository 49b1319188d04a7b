#pragma once

#include "framework/lite/utils/MemberTable.h"
#include "framework/lite/utils/reflection/Class.h"
#include "platform/display/DisplayObject.h"

#include <typeindex>

namespace brelvan {

/// The classes that can be named in XML, with their bases and their properties. They last as long as the process:
///
///     ClassRegistry::define<MenuScreen, Screen>("game.screens::MenuScreen", {{"title", &MenuScreen::title}});
///
/// An object of a class that was not defined counts as one of its nearest defined ancestor.
class ClassRegistry {
public:
    using Members = std::initializer_list<MemberTable::Member>;
    using Constants = std::vector<std::pair<std::string, Value>>;

    /// `Bases` are the parent class and the interfaces, which must have been defined before. A type that is neither an
    /// Object nor a display object is an interface. Defining a type again changes nothing.
    template <typename Type, typename... Bases>
    requires(std::derived_from<Type, Bases>&&...) static std::shared_ptr<Class> define(
        std::string name, Members members = {}, const Constants& constants = {}) {
        Traits traits{.type = typeid(Type), .bases = {typeid(Bases)...}};
        if constexpr (std::derived_from<Type, Object>)
            traits.isObject = [](const Object& object) { return dynamic_cast<const Type*>(&object) != nullptr; };
        if constexpr (std::derived_from<Type, DisplayObject>)
            traits.isView = [](const DisplayObject& view) { return dynamic_cast<const Type*>(&view) != nullptr; };
        if constexpr (std::default_initializable<Type> &&
                      (std::derived_from<Type, Object> || std::derived_from<Type, DisplayObject>))
            traits.create = [] { return Value(std::make_shared<Type>()); };
        return add(std::move(name), std::move(traits), members, constants);
    }

    /// Null when neither the class nor an ancestor is defined.
    static std::shared_ptr<Class> classOf(const Object& object);
    static std::shared_ptr<Class> classOf(const DisplayObject& view);
    static const MemberTable* membersOf(const Object& object);

private:
    struct Traits {
        std::type_index type;
        std::vector<std::type_index> bases;
        bool (*isObject)(const Object&) = nullptr;
        bool (*isView)(const DisplayObject&) = nullptr;
        Value (*create)() = nullptr;
    };
    class Entry;

    static std::shared_ptr<Class> add(std::string name, Traits traits, Members members, const Constants& constants);
};

} // namespace brelvan
