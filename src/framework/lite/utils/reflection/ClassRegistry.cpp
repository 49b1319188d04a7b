/*
 * Keeps one entry for each defined type, in a single list for the whole process, and answers from
 * it which class an object belongs to. An entry joins the tests and factory that `define` prepared
 * with its resolved bases, its member table and its constants. Adding one also publishes it by
 * name in the framework's DefinitionDomain. Lookups depend on the order of the list, so classes
 * must be added bases first.
 */
#include "framework/lite/utils/reflection/ClassRegistry.h"

#include "framework/lite/managers/DefinitionDomain.h"

#include <algorithm>
#include <stdexcept>

namespace brelvan {

class ClassRegistry::Entry : public Class {
public:
    using List = std::vector<std::shared_ptr<Entry>>;

    Entry(std::string name, Traits ownTraits, Members members, const Constants& constants)
        : Class(std::move(name)), traits(std::move(ownTraits)), bases(basesOf(traits)),
          table(members, inheritedTable(bases)), _constants(Value::record(constants)) {}

    /// Every class stands after its bases.
    static List& all() {
        static List entries;
        return entries;
    }

    // Searches from the back, where derived classes stand. With Screen defined before MenuScreen,
    // a MenuScreen object passes the tests of both, and the reverse search meets MenuScreen first.
    static std::shared_ptr<Entry> mostDerived(const auto& isWanted) {
        const auto found =
            std::find_if(all().rbegin(), all().rend(), [&](const auto& entry) { return isWanted(entry->traits); });
        return found == all().rend() ? nullptr : *found;
    }

    static std::shared_ptr<Entry> of(std::type_index type) {
        return mostDerived([type](const Traits& other) { return other.type == type; });
    }

    static std::shared_ptr<Entry> of(const Object& object) {
        return mostDerived([&object](const Traits& other) { return other.isObject && other.isObject(object); });
    }

    bool isA(std::string_view baseName) const override {
        return Class::isA(baseName) ||
               std::ranges::any_of(bases, [baseName](const auto& base) { return base->isA(baseName); });
    }

    Value createInstance() const override { return traits.create ? traits.create() : nullptr; }
    std::optional<Value> member(std::string_view name) const override { return _constants.object()->member(name); }

    // These three are initialised in this order: `bases` is resolved from `traits`, and `table`
    // from `bases`. Reordering them would read a member before it is built.
    const Traits traits;
    const List bases;
    const MemberTable table;

private:
    static List basesOf(const Traits& derived) {
        List found;
        for (const std::type_index type : derived.bases) {
            if (!found.emplace_back(of(type)))
                throw std::logic_error("A class must be defined after its bases");
        }
        return found;
    }

    // Interfaces have no `isObject` test and are passed over, so the table continues that of the
    // first base that is an Object.
    static const MemberTable* inheritedTable(const List& candidates) {
        const auto parent = std::ranges::find_if(candidates, [](const auto& base) { return base->traits.isObject; });
        return parent == candidates.end() ? nullptr : &(*parent)->table;
    }

    Value _constants;
};

std::shared_ptr<Class> ClassRegistry::classOf(const Object& object) {
    return Entry::of(object);
}

std::shared_ptr<Class> ClassRegistry::classOf(const DisplayObject& view) {
    return Entry::mostDerived([&view](const Traits& traits) { return traits.isView && traits.isView(view); });
}

const MemberTable* ClassRegistry::membersOf(const Object& object) {
    const auto entry = Entry::of(object);
    return entry ? &entry->table : nullptr;
}

std::shared_ptr<Class> ClassRegistry::add(std::string name, Traits traits, Members members,
                                          const Constants& constants) {
    if (auto known = Entry::of(traits.type))
        return known;
    // The constructor throws when a base is unknown, which happens before the list or the domain
    // is touched.
    const auto entry = std::make_shared<Entry>(std::move(name), std::move(traits), members, constants);
    Entry::all().push_back(entry);
    DefinitionDomain::framework()->define(entry->name(), entry);
    return entry;
}

} // namespace brelvan
