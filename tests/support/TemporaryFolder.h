#pragma once

#include <string>
#include <string_view>

namespace brelvan {

/// A new folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path(const std::string& name) const { return _path + "/" + name; }
    /// Gives the file's path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string _path;
};

} // namespace brelvan
