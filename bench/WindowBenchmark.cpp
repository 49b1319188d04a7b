// The shipped client, as a process of its own in a real 1920x1080 window, against the sandbox.

#include "journeys/SandboxProcess.h"
#include "platform/core/Strings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <thread>

namespace brelvan {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;

struct Pixel {
    int x;
    int y;
};

constexpr Pixel SIGN_IN_BUTTON{760, 890};
constexpr Pixel LOBBY_BUTTON{1400, 740};
/// The list opens sorted by players, so its first row is a full table, and the second one has a place left.
constexpr Pixel FIRST_TABLE{500, 350};
constexpr Pixel SECOND_TABLE{500, 404};
/// At the second table: the free place, and the buy-in dialog's button.
constexpr Pixel FREE_SEAT{657, 791};
constexpr Pixel SIT_DOWN{1112, 831};

Seconds now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// An X server whose screen is a file, and a sandbox at its normal pace.
class Desktop {
public:
    Desktop() { setenv("DISPLAY", (":" + _server.readLine().value()).c_str(), 1); }

    ChildProcess launchClient() const {
        return ChildProcess({"env", "QT_QPA_PLATFORM=xcb", std::string(BRELVAN_BIN) + "/brelvan", "--config",
                             _configuration, "--size",
                             std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT)},
                            ChildProcess::Errors::AmongLines);
    }

    /// Waits until a window's picture is there, or is gone.
    void waitForPicture(bool isThere) const {
        const Seconds deadline = now() + 30s;
        while (isPainted(SIGN_IN_BUTTON) != isThere) {
            if (now() > deadline)
                throw std::runtime_error("The client's window did not come, or did not go");
            std::this_thread::sleep_for(1ms);
        }
    }

    static void click(Pixel pixel, int times = 1) {
        ChildProcess({"xdotool", "mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "--repeat",
                      std::to_string(times), "1"})
            .finish();
        std::this_thread::sleep_for(2s);
    }

    void watchFullTable() const {
        openLobby();
        click(FIRST_TABLE, 2);
    }

    /// Buys in at the table with one place left, which is then full.
    void sitAtFullTable() const {
        openLobby();
        click(SECOND_TABLE, 2);
        click(FREE_SEAT);
        click(SIT_DOWN);
    }

    void setSandboxFrozen(bool isFrozen) const { kill(_sandbox.id(), isFrozen ? SIGSTOP : SIGCONT); }

private:
    void openLobby() const {
        waitForPicture(true);
        click(SIGN_IN_BUTTON);
        click(LOBBY_BUTTON);
    }

    bool isPainted(Pixel pixel) const {
        std::uint32_t value = 0;
        std::ifstream screen(_folder.path("Xvfb_screen0"), std::ios::binary);
        // The pixels are the end of the file.
        screen.seekg(((pixel.y - SCREEN_HEIGHT) * SCREEN_WIDTH + pixel.x) * std::streamoff{sizeof value},
                     std::ios::end);
        screen.read(reinterpret_cast<char*>(&value), sizeof value);
        return (value & 0xFFFFFF) != 0;
    }

    TemporaryFolder _folder;
    ChildProcess _server{
        words("Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp -noreset -fbdir " + _folder.path(""))};
    SandboxProcess _sandbox{{"--seed", "1"}};
    std::string _configuration = _sandbox.writeConfiguration();
};

double statusOf(const ChildProcess& process, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    std::string word;
    while (status >> word && word != key) {
    }
    double value = 0;
    status >> value;
    return value;
}

/// What a process has done since the meter was made.
class Meter {
public:
    explicit Meter(const ChildProcess& process) : _process(process) {}

    double percentOfCore() const { return 100 * (processorTime() - _processorTime) / (now() - _start); }
    double wakeUpsPerSecond() const { return (wakeUps() - _wakeUps) / (now() - _start).count(); }

private:
    double wakeUps() const { return statusOf(_process, "voluntary_ctxt_switches:"); }

    /// Of all its threads.
    Seconds processorTime() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(_process.id(), &clock);
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    const ChildProcess& _process;
    Seconds _start = now();
    Seconds _processorTime = processorTime();
    double _wakeUps = wakeUps();
};

void launchToFirstFrame(benchmark::State& state) {
    const Desktop desktop;
    for ([[maybe_unused]] const auto iteration : state) {
        desktop.waitForPicture(false);
        const Seconds start = now();
        const ChildProcess client = desktop.launchClient();
        desktop.waitForPicture(true);
        state.SetIterationTime((now() - start).count());
    }
    state.SetLabel("target: at most 200 ms");
}
BENCHMARK(launchToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// A program that never wakes paints nothing either.
void stillScreen(benchmark::State& state) {
    const Desktop desktop;
    const ChildProcess client = desktop.launchClient();
    desktop.waitForPicture(true);
    std::this_thread::sleep_for(2s);

    const Meter meter(client);
    for ([[maybe_unused]] const auto iteration : state)
        std::this_thread::sleep_for(3s);
    state.counters["wakeUpsPerSecond"] = meter.wakeUpsPerSecond();
    state.SetLabel("target: 0 wake-ups");
}
BENCHMARK(stillScreen)->Iterations(1)->Unit(benchmark::kSecond);

/// The most memory that the client holds while the table plays on: nine bots with cards being dealt and chips
/// flying, watched or with the player seated among them, who then has cards and turns of their own.
void playAtAFullTable(benchmark::State& state, void (Desktop::*reachTable)() const) {
    const Desktop desktop;
    const ChildProcess client = desktop.launchClient();
    (desktop.*reachTable)();

    double mostKilobytes = 0;
    const Meter meter(client);
    for ([[maybe_unused]] const auto iteration : state) {
        std::this_thread::sleep_for(1s);
        mostKilobytes = std::max(mostKilobytes, statusOf(client, "VmRSS:"));
    }
    state.counters["residentMB"] = mostKilobytes / 1024;
    state.counters["percentOfCore"] = meter.percentOfCore();
    state.SetLabel("target: at most 85 MB");
}
BENCHMARK_CAPTURE(playAtAFullTable, watching, &Desktop::watchFullTable)->Iterations(40)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(playAtAFullTable, seated, &Desktop::sitAtFullTable)->Iterations(40)->Unit(benchmark::kSecond);

/// No bot thinks for long, so the sandbox is frozen while a turn timer runs, which shows in steady wake-ups.
void waitForATurn(benchmark::State& state) {
    constexpr int MAX_TRIES = 10;
    constexpr double WAKE_UPS_OF_A_TIMER = 5;
    const Desktop desktop;
    const ChildProcess client = desktop.launchClient();
    desktop.watchFullTable();

    for ([[maybe_unused]] const auto iteration : state) {
        for (int tries = 0; tries < MAX_TRIES && state.counters.empty(); ++tries) {
            std::this_thread::sleep_for(5s);
            desktop.setSandboxFrozen(true);
            // Labels and chips come to rest.
            std::this_thread::sleep_for(5s);
            const Meter meter(client);
            std::this_thread::sleep_for(10s);
            if (meter.wakeUpsPerSecond() >= WAKE_UPS_OF_A_TIMER)
                state.counters["percentOfCore"] = meter.percentOfCore();
            desktop.setSandboxFrozen(false);
        }
    }
    state.SetLabel("target: at most 0.3 percent of a core");
}
BENCHMARK(waitForATurn)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace brelvan
