/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace brelvan {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "brelvan-XXXXXX") {
    // Replaces the six X in `_path` itself with the name chosen.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view bytes) const {
    // The temporary stream closes at the end of this statement, before the path is returned.
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
}

} // namespace brelvan
