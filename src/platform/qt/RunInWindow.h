#pragma once

#include "platform/clips/ClipLibrary.h"
#include "platform/launch/CommandLine.h"

#include <functional>

namespace brelvan {

struct Configuration;

struct WindowedApplication {
    const char* title;
    const ClipLibrary& library;
    /// Puts the application on the current runtime's stage.
    std::function<void()> launch;
};

/// Opens the window on the real device, and gives the exit status once the application has ended. Throws when there is
/// no display.
int runInWindow(const WindowedApplication& application, char** argv, const CommandLine& options,
                const Configuration& configuration);

} // namespace brelvan
