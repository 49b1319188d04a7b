#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brelvan {

/// The files of the application's private folder.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// All or nothing: after a failure the file is as it was.
    virtual bool write(const std::string& name, std::string_view bytes) = 0;
};

} // namespace brelvan
