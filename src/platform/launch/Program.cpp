/*
 * Wraps a program's own work: it parses the arguments, answers a help request before the
 * configuration is read, then hands both to the body and turns an escaping exception into an exit
 * status.
 */
#include "platform/launch/Program.h"

#include "platform/launch/ConfigurationFile.h"
#include "platform/launch/LaunchError.h"

#include <cstdio>

namespace brelvan {

int Program::run(int argc, char** argv, const Body& body) const {
    const auto fail = [this](const std::exception& error, int status) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return status;
    };

    try {
        const CommandLine commandLine = CommandLine::parse({argv + 1, argv + argc});
        if (commandLine.isHelpWanted) {
            std::fputs(usage, stdout);
            return 0;
        }
        Configuration configuration = readConfiguration(commandLine.configurationPath);
        configuration.ver = commandLine.ver;
        return body(commandLine, configuration);
    } catch (const LaunchError& error) {
        // Must stand before the general handler, which would also catch this type and give 1
        // instead of 2.
        return fail(error, STATUS_BAD_SETTINGS);
    } catch (const std::exception& error) {
        return fail(error, STATUS_FAILED);
    }
}

} // namespace brelvan
