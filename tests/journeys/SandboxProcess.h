#pragma once

#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

namespace brelvan {

/// A running `brelvan-sandbox` on a loopback address that no other test has.
class SandboxProcess {
public:
    /// Returns once it listens. The options are its own, such as "--fast" and "--ios".
    explicit SandboxProcess(const std::vector<std::string>& options = {"--seed", "1", "--fast"});

    /// Writes a client's configuration and gives its path. `changes` are merged into what the sandbox wrote. All its
    /// clients share one storage folder, unless the changes name another.
    std::string writeConfiguration(const nlohmann::json& changes = nlohmann::json::object()) const;

    int id() const { return _process.id(); }

private:
    TemporaryFolder _folder;
    ChildProcess _process;
};

} // namespace brelvan
