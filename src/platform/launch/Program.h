#pragma once

#include "platform/device/Configuration.h"
#include "platform/launch/CommandLine.h"

#include <functional>

namespace brelvan {

/// What the client and the script driver do alike around their own work: they read the command line and the
/// configuration, answer "--help", and tell of a failure in one line.
struct Program {
    static constexpr int STATUS_FAILED = 1;
    static constexpr int STATUS_BAD_SETTINGS = 2;

    using Body = std::function<int(const CommandLine&, const Configuration&)>;

    /// Gives the exit status.
    int run(int argc, char** argv, const Body& body) const;

    const char* name;
    const char* usage;
};

} // namespace brelvan
