#pragma once

#include "framework/lite/utils/Value.h"

#include <map>

namespace brelvan {

/// A record of named values, all set at run time: setting a member that it lacks creates it.
class PlainObject : public Object {
public:
    std::optional<Value> member(std::string_view name) const override;
    bool setMember(std::string_view name, const Value& value) override;
    std::vector<std::string> keys() const override;

private:
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace brelvan
