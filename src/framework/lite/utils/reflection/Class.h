#pragma once

#include "framework/lite/utils/Object.h"

namespace brelvan {

/// A class as a value: one of the ClassRegistry, or a drawn asset. Its own members are the class's constants.
class Class : public Object {
public:
    explicit Class(std::string name) : _name(std::move(name)) {}

    /// "package.path::Name", or a bare name outside any package.
    const std::string& name() const { return _name; }
    std::string shortName() const;

    /// Whether it is, extends or implements the class of that qualified name.
    virtual bool isA(std::string_view baseName) const { return baseName == _name; }
    /// Null for a class that cannot be made.
    virtual Value createInstance() const = 0;

    std::string toString() const override { return "[class " + shortName() + "]"; }

private:
    std::string _name;
};

} // namespace brelvan
