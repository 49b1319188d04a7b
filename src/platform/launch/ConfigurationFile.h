#pragma once

#include "platform/device/Configuration.h"

namespace brelvan {

/// Reads the JSON file of build settings. Paths in it are taken from the file's own folder. Throws LaunchError, which
/// names the file and the key, but never quotes a value: some are secret.
Configuration readConfiguration(const std::string& path);

} // namespace brelvan
