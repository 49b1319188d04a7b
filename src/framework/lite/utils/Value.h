#pragma once

#include "framework/lite/utils/Object.h"

#include <concepts>
#include <memory>
#include <utility>
#include <variant>

namespace brelvan {

class DisplayObject;

/// A value whose type is known only at run time, for the few things that work by name. Lists, objects and display
/// objects are held by reference, so copies of a Value share them.
class Value {
public:
    using List = std::vector<Value>;
    enum class Kind { Undefined, Null, Boolean, Number, Text, List, Object, DisplayObject };

    /// Undefined: what a member that does not exist reads as.
    Value() = default;
    Value(std::nullptr_t) : _content(nullptr) {}
    template <typename Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
        : _content(std::conditional_t<std::is_same_v<Number, bool>, bool, double>(number)) {}
    Value(std::string text) : _content(std::move(text)) {}
    Value(std::string_view text) : _content(std::string(text)) {}
    Value(const char* text) : _content(std::string(text)) {}
    template <typename Element>
    Value(const std::vector<Element>& list) : _content(std::make_shared<List>(list.begin(), list.end())) {}
    template <typename Content>
    Value(const std::optional<Content>& content) : Value(content ? Value(*content) : Value(nullptr)) {}

    /// An Object or a display object; a null pointer gives null.
    template <typename Target>
    Value(const std::shared_ptr<Target>& target) : _content(nullptr) {
        using Base = std::conditional_t<std::is_base_of_v<Object, Target>, Object, DisplayObject>;
        if (target)
            _content = std::shared_ptr<Base>(std::const_pointer_cast<std::remove_const_t<Target>>(target));
    }

    /// A new plain object: `Value::record({{"userName", name}, {"data1", 25}})`.
    static Value record(const std::vector<std::pair<std::string, Value>>& entries = {});
    template <std::derived_from<Object> Target>
    static Value copyOf(const Target& object) {
        return std::make_shared<Target>(object);
    }
    /// Refers to an object without owning it, so the Value must not outlive it.
    static Value borrowed(Object& object);

    Kind kind() const { return static_cast<Kind>(_content.index()); }
    /// Null or undefined.
    bool isAbsent() const { return kind() == Kind::Undefined || kind() == Kind::Null; }
    /// Absent, false, 0, not a number or the empty text. No list or object is empty.
    bool isEmpty() const;

    /// NaN for what does not read as a number; null reads as 0.
    double toNumber() const;
    std::string toString() const;

    /// Each is null for a value of another kind.
    List* list() const;
    std::shared_ptr<Object> object() const;
    std::shared_ptr<DisplayObject> displayObject() const;
    template <typename Target>
    std::shared_ptr<Target> as() const {
        return std::dynamic_pointer_cast<Target>(object());
    }

    /// A member of an object, or a display object's `parent` or named child; undefined when there is none.
    Value operator[](std::string_view name) const;

    /// Lists and objects are compared by identity.
    bool operator==(const Value& other) const { return _content == other._content; }

private:
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, std::shared_ptr<List>,
                 std::shared_ptr<Object>, std::shared_ptr<DisplayObject>>
        _content;
};

} // namespace brelvan
