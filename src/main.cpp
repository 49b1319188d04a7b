/*
 * Starts the client: the program description receives the command line and is given `play` to call
 * with the options and the configuration. `argv` is bound in front because the window needs it
 * too.
 */
#include "app/Main.h"
#include "platform/launch/Allocator.h"
#include "platform/launch/Program.h"
#include "platform/qt/RunInWindow.h"

namespace brelvan {

namespace {

constexpr Program CLIENT{.name = "brelvan",
                         .usage = R"(Usage: brelvan --config FILE [--size WxH] [--fullscreen] [--ver TEXT]

Brelvan Poker: Texas Hold'em for play chips.

  --config FILE  the JSON file of hosts and keys
  --size WxH     the window's size in pixels
  --fullscreen   take the whole screen
  --ver TEXT     the version that the operator expects; any but the client's own shows the update notice
  --help         show this text
)"};

int play(char** argv, const CommandLine& options, const Configuration& configuration) {
    keepMemorySmall();
    // Lives in this frame because the window works with a reference to it until `runInWindow`
    // returns.
    const ClipLibrary library(builtInAssets(), ClipLibrary::ArtReading::AtFirstPaint);
    return runInWindow({"Brelvan Poker", library, Main::launch}, argv, options, configuration);
}

} // namespace

} // namespace brelvan

int main(int argc, char** argv) {
    return brelvan::CLIENT.run(argc, argv, std::bind_front(brelvan::play, argv));
}
