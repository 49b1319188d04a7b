/*
 * Plays one of three runs, chosen by name, on a pool thread while the main thread waits. The exit
 * status is 2 for wrong arguments, 1 for a run that threw and 0 for one that came to its end.
 */
#include "platform/core/Numbers.h"
#include "platform/launch/Allocator.h"
#include "soak/Runs.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <iostream>
#include <map>

namespace {

constexpr char USAGE[] = R"(Usage: brelvan-soak RUN COUNT [SEED]

Plays the whole client against a sandbox, on a stepped clock.

  inputs COUNT  random taps, drags and keys; every 1000 take the next seed, which by itself plays them again
  faults COUNT  hands in which the connection is cut, stalled or fed byte by byte
  leaks COUNT   hands and screen switches, after which no more memory, timers or listeners may be held
)";

/// From any other thread Qt hands every larger fill to its pool and waits, which on a busy machine takes most of a run.
void onPoolThread(const std::function<void()>& work) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    // The work holds one thread until it ends, so the limit rises by one to leave the pool its
    // usual number.
    pool.setMaxThreadCount(pool.maxThreadCount() + 1);
    pool.start(work);
    pool.waitForDone();
}

} // namespace

int main(int argc, char** argv) {
    using namespace brelvan;
    const std::map<std::string, void (*)(int, std::uint64_t)> runs = {
        {"inputs", soak::runRandomInput}, {"faults", soak::runBadConnection}, {"leaks", soak::runLeakCheck}};
    if (argc < 3 || argc > 4 || !runs.contains(argv[1]) || toInt(argv[2]) < 1) {
        std::cerr << USAGE;
        return 2;
    }

    keepMemorySmall();
    // Qt chooses its platform plugin while the application object is built, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    int status = 0;
    onPoolThread([&] {
        // The exception must be caught on the thread that threw it; only the status crosses over,
        // and main reads it after the wait.
        try {
            runs.at(argv[1])(toInt(argv[2]), argc > 3 ? toInt(argv[3]) : 1);
        } catch (const std::exception& failure) {
            std::cerr << "brelvan-soak: " << failure.what() << '\n';
            status = 1;
        }
    });
    return status;
}
