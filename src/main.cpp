#include "app/Main.h"
#include "platform/launch/Allocator.h"
#include "platform/launch/Program.h"
#include "platform/qt/QtAudio.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtSystem.h"
#include "platform/qt/QtWindow.h"

#include <QGuiApplication>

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

/// Qt would abort, with half a page about its plug-ins.
void requireDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("there is no display to open a window on");
}

int play(char** argv, const CommandLine& options, const Configuration& configuration) {
    requireDisplay();
    keepMemorySmall();
    int qtArgumentCount = 1;
    const QGuiApplication application(qtArgumentCount, argv);
    QGuiApplication::setApplicationDisplayName("Brelvan Poker");

    const ClipLibrary library(builtInAssets(), ClipLibrary::ArtReading::AtFirstPaint);
    QtAudio audio;
    QtSystem system;
    QtHost host(configuration, library, QtWindow::screenSizeFor(options), audio, system);
    QtWindow window(host, options.isFullScreen);
    Main::launch();
    return QGuiApplication::exec();
}

} // namespace

} // namespace brelvan

int main(int argc, char** argv) {
    return brelvan::CLIENT.run(argc, argv, std::bind_front(brelvan::play, argv));
}
