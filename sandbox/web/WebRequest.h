#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brelvan::sandbox {

/// The path of a web request, and its variables from the query and the form alike, decoded.
class WebRequest {
public:
    WebRequest(std::string_view target, std::string_view formBody);

    const std::string& path() const { return _path; }
    /// Empty when it was not sent.
    std::string variable(const std::string& name) const;

private:
    void readVariables(std::string_view text);

    std::string _path;
    std::map<std::string, std::string> _variables;
};

} // namespace brelvan::sandbox
