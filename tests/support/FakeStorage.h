/*
 * Keeps each file's bytes in a map under its name, which a test can fill, inspect or hand on.
 */
#pragma once

#include "platform/device/Storage.h"

#include <map>

namespace brelvan {

/// Files in memory.
class FakeStorage : public Storage {
public:
    using Files = std::map<std::string, std::string>;

    std::optional<std::string> read(const std::string& name) override {
        const auto found = files.find(name);
        // A missing file gives no value, while an empty one gives an empty text.
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }

    bool write(const std::string& name, std::string_view bytes) override {
        // A failing write leaves the old contents as they were.
        if (!writeFails)
            files[name] = bytes;
        return !writeFails;
    }

    Files files;
    bool writeFails = false;
};

} // namespace brelvan
