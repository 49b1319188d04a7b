#pragma once

#include <stdexcept>

namespace brelvan {

/// A mistake in the command line or the configuration file, told in one line.
struct LaunchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace brelvan
