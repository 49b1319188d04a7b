#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brelvan {

/// The named values that an element of a clip file can see. It never changes: adding a name gives a new scope.
class Scope {
public:
    Scope with(std::string name, std::string value) const {
        Scope wider;
        wider._latest = std::make_shared<const Binding>(Binding{std::move(name), std::move(value), _latest});
        wider._size = _size + 1;
        return wider;
    }

    /// The value given to the name last, or null.
    const std::string* find(std::string_view name) const {
        for (const Binding* binding = _latest.get(); binding; binding = binding->earlier.get()) {
            if (binding->name == name)
                return &binding->value;
        }
        return nullptr;
    }

    std::size_t size() const { return _size; }

private:
    struct Binding {
        std::string name;
        std::string value;
        std::shared_ptr<const Binding> earlier;
    };

    std::shared_ptr<const Binding> _latest;
    std::size_t _size = 0;
};

} // namespace brelvan
