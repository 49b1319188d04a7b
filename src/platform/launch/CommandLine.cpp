/*
 * Turns the arguments into a CommandLine in one pass, and throws a LaunchError at the first one
 * that it cannot use. A repeated option replaces its earlier value.
 */
#include "platform/launch/CommandLine.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/launch/LaunchError.h"

namespace brelvan {

namespace {

constexpr int MAX_SIDE = 8192;

bool isSide(const std::string& text) {
    const int side = toInt(text);
    // Writing the number out again refuses other spellings of it, such as "0800", "+800" or
    // "800px".
    return side >= 1 && side <= MAX_SIDE && std::to_string(side) == text;
}

ScreenSize parseSize(const std::string& text) {
    const auto sides = split(text, "x");
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1]))
        throw LaunchError("--size takes WIDTHxHEIGHT, each from 1 to " + std::to_string(MAX_SIDE));
    return {toInt(sides[0]), toInt(sides[1])};
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments) {
    CommandLine result;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto equals = argument->find('=');
        const std::string name = argument->substr(0, equals);
        // For "--name value" this moves the loop's own iterator on, so the value is not read as an
        // option next. The value is taken as it stands, even if it begins with dashes.
        const auto takeValue = [&] {
            if (equals != std::string::npos)
                return argument->substr(equals + 1);
            if (++argument == arguments.end())
                throw LaunchError(name + " needs a value");
            return *argument;
        };

        if (name == "--config")
            result.configurationPath = takeValue();
        else if (name == "--size")
            result.size = parseSize(takeValue());
        else if (name == "--ver")
            result.ver = takeValue();
        else if (*argument == "--fullscreen")
            result.isFullScreen = true;
        else if (*argument == "--help" || *argument == "-h")
            result.isHelpWanted = true;
        else
            throw LaunchError("unknown option " + *argument + " (see --help)");
    }
    // Checked after the loop, so that --help lifts the need for a file wherever it stands. An
    // empty "--config=" counts as missing.
    if (result.configurationPath.empty() && !result.isHelpWanted)
        throw LaunchError("--config FILE is needed (see --help)");
    return result;
}

} // namespace brelvan
