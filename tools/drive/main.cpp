/*
 * Reads commands from standard input and answers each on standard output while the client keeps
 * running. The loop runs the client until a line is there, lets the Driver carry it out and prints
 * the reply; it ends when the client exits or the input does.
 */
#include "drive/Driver.h"
#include "drive/LineReader.h"
#include "drive/OffScreenClient.h"
#include "platform/launch/Program.h"

#include <QGuiApplication>
#include <cstdio>

namespace brelvan {

namespace {

constexpr Program DRIVER{.name = "brelvan-drive",
                         .usage = R"(Usage: brelvan-drive --config FILE [--size WxH] [--ver TEXT]

Runs the client off screen, at 1024x600 unless told otherwise. Reads one command a line, and answers each with one
line of JSON: {"ok":true,"value":...} or {"ok":false,"error":"..."}.

A PATH is child names joined by dots, beginning with "screen" or a popup's id: screen.pokerTable.seat3.freeButton

  screen                    the current screen's id
  popups                    the ids of the shown popups, lowest first
  get PATH                  shown, text, frame, alpha, x, y, width, height and rows
  tap PATH [X Y]            a press and a release, at the centre or at a point in its own coordinates
  drag PATH DX DY           a press, a move by so many pixels over several frames, and a release
  type TEXT                 typing
  key back|enter|backspace  one key
  wait MS                   lets the client run
  effects                   the sounds, vibrations, opened pages and interstitials since the last call
  shot FILE                 saves the screen as a PNG
)"};

int drive(char** argv, const CommandLine& options, const Configuration& configuration) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt holds a reference to the count, so it must live as long as the application; at 1 it keeps
    // the program's own options from Qt.
    int qtArgumentCount = 1;
    const QGuiApplication application(qtArgumentCount, argv);

    OffScreenClient client(configuration, options.size.value_or(ScreenSize()));
    Driver driver(client);
    LineReader input;
    while (true) {
        client.runUntil([&input] { return input.isReady(); });
        // After an exit, lines still waiting are left unanswered.
        const auto line = client.hasExited() ? std::nullopt : input.takeLine();
        if (!line)
            return 0;
        std::puts(driver.answer(*line).c_str());
        // Output to a pipe is buffered, and a script waiting for this answer would otherwise wait
        // on.
        std::fflush(stdout);
    }
}

} // namespace

} // namespace brelvan

int main(int argc, char** argv) {
    return brelvan::DRIVER.run(argc, argv, std::bind_front(brelvan::drive, argv));
}
