/*
 * Checks that the command line is read into options, and that a faulty one throws LaunchError.
 */
#include "platform/launch/CommandLine.h"

#include "platform/core/Strings.h"
#include "platform/launch/LaunchError.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

TEST(CommandLine, TakesBothFormsAndTellsAnEmptyVersionFromNone) {
    const auto options = CommandLine::parse(words("--size 800x480 --config=a=b.json --ver= --fullscreen"));
    // Only the first equals sign parts name from value, so the value may hold more of them.
    EXPECT_EQ(options.configurationPath, "a=b.json");
    EXPECT_EQ(options.size, (ScreenSize{800, 480}));
    EXPECT_EQ(options.ver, "");
    EXPECT_TRUE(options.isFullScreen);

    EXPECT_EQ(CommandLine::parse(words("--config c")).ver, std::nullopt);
    EXPECT_TRUE(CommandLine::parse({"--help"}).isHelpWanted);
}

TEST(CommandLine, RefusesMistakes) {
    // The empty line fails because the configuration is required. The last width is 2^32 + 100,
    // which would pass as 100 if it wrapped to 32 bits.
    for (const char* line : {"", "--config", "--config c stray", "--config c --size 800", "--config c --size 0x600",
                             "--config c --size 1.5x600", "--config c --size 4294967396x600"})
        EXPECT_THROW(CommandLine::parse(words(line)), LaunchError) << line;
}

} // namespace
} // namespace brelvan
