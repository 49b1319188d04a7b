#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brelvan {

/// In pixels.
struct ScreenSize {
    int width = 1024;
    int height = 600;

    bool operator==(const ScreenSize&) const = default;
};

/// The options that the client is started with.
struct CommandLine {
    /// Takes the arguments after the program's name, as "--name value" or "--name=value". Throws LaunchError.
    static CommandLine parse(const std::vector<std::string>& arguments);

    std::string configurationPath;
    std::optional<ScreenSize> size;
    std::optional<std::string> ver;
    bool isFullScreen = false;
    bool isHelpWanted = false;
};

} // namespace brelvan
