#include "app/support/TableFixture.h"
#include "platform/core/Strings.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPictureDecoder.h"
#include "platform/qt/QtTextShaper.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <malloc.h>

namespace brelvan {
namespace {

constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;
constexpr int SEAT_COUNT = 9;

template <typename Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The yardstick: the time to copy one frame.
double frameCopySeconds(const QImage& frame) {
    std::vector<uchar> copy(frame.sizeInBytes());
    std::vector<double> times(101);
    for (double& time : times) {
        time = secondsOf([&] {
            std::memcpy(copy.data(), frame.constBits(), copy.size());
            benchmark::DoNotOptimize(copy.data());
        });
    }
    return median(times);
}

std::string avatarFile() {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data().toStdString();
}

/// The real client and painter, on the river of a hand in which all nine players have a picture, cards and a bet.
struct FullTable {
    FullTable() {
        playToTheRiver();
        canvas.paintAll();
    }

    void playToTheRiver() {
        app.fillSeats();
        for (FakeRequest* request : app.network.pending("/picture"))
            request->respond(avatarFile());
        for (const char* message : {"15e||6||7||8||", "47||4||0||0||0||0||Two Pairs||",
                                    "14e||As,Kh||0||0,1,2,3,4,5,6,7,8||", "50||18750||18750||", "25||Ah,Ts,Kd,7c,2d||"})
            app.receive(message);
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            app.bet(seat, "3650");
        app.advance(3900);
    }

    /// Paints a lobby full of tables, which competes with the table for the painter's cache.
    void visitLobby() {
        app.openLobby();
        std::string tables = "4||";
        for (int id = 1; id <= 20; ++id) {
            const std::string n = std::to_string(id);
            tables += join({n, "Golden Mile " + n, "5", "9", n + "0", n + "00", n + "000", n + "0000", "H", ""}, "||");
        }
        app.receive("3||");
        app.receive(tables);
        canvas.paintChanges();
    }

    /// Reports the median of the times as a multiple of the time to copy a frame.
    void compareWithCopy(benchmark::State& state, const std::vector<double>& times, const char* target) const {
        state.counters["frameCopies"] = median(times) / frameCopySeconds(canvas.image());
        state.SetLabel(target);
    }

    QtTextShaper shaper;
    QtPictureDecoder decoder;
    TableFixture app{AppFixture::table(),
                     {.screenWidth = SCREEN_WIDTH,
                      .screenHeight = SCREEN_HEIGHT,
                      .textShaper = &shaper,
                      .pictureDecoder = &decoder}};
    QtCanvas canvas{app.stage(), shaper};
};

void repaintWholeTable(benchmark::State& state) {
    FullTable table;
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state)
        times.push_back(secondsOf([&] { table.canvas.paintAll(); }));
    table.compareWithCopy(state, times, "target: at most 10 frame copies");
}
BENCHMARK(repaintWholeTable)->Unit(benchmark::kMicrosecond);

/// The mean step of a flight, moved and painted. `startFlight` is the message that sets the chips off.
void chipFlightFrame(benchmark::State& state, const char* startFlight) {
    constexpr int STEPS = 20;
    constexpr Milliseconds STEP_TIME = 20;
    FullTable table;
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        table.app.receive(startFlight);
        table.canvas.paintChanges();
        const double flight = secondsOf([&] {
            for (int step = 0; step < STEPS; ++step) {
                table.app.advance(STEP_TIME);
                table.canvas.paintChanges();
            }
        });
        state.SetIterationTime(flight / STEPS);
        times.push_back(flight / STEPS);
        table.app.receive("14ee||");
        table.playToTheRiver();
    }
    table.compareWithCopy(state, times, "target: at most 1 frame copy");
}
BENCHMARK_CAPTURE(chipFlightFrame, potToWinner, "18||2||22400||37400||")
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chipFlightFrame, nineBetsToPot, "21e||32850||")
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

/// From the server's confirmation, in the lobby, to the painted table with nine players.
void enterTableAgain(benchmark::State& state) {
    FullTable table;
    for ([[maybe_unused]] const auto iteration : state) {
        table.visitLobby();
        state.SetIterationTime(secondsOf([&] {
            table.app.joinTable();
            table.app.fillSeats();
            table.canvas.paintChanges();
        }));
    }
    state.SetLabel("target: at most 16 ms");
}
BENCHMARK(enterTableAgain)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

/// A frame of the 20 seconds that a player may think. It counts the repainted regions that reach beyond the turn timer.
void thinkingPlayer(benchmark::State& state) {
    FullTable table;
    table.app.advance(1000);
    table.app.receive("48||4||");
    table.canvas.paintChanges();
    const Rect timer = AppFixture::find(TableFixture::seat(4) + ".timer").globalBounds().grown(4);

    double strayRegions = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        table.app.frames(1);
        for (const Rect& region : table.canvas.paintChanges())
            strayRegions += region.intersected(timer) != region;
    }
    state.counters["regionsBeyondTimer"] = strayRegions;
    state.SetLabel("target: 0 regions beyond the timer");
}
BENCHMARK(thinkingPlayer)->Iterations(590)->Unit(benchmark::kMicrosecond);

/// This whole process, after a lobby and some hands; the client adds its window and its sound to that.
void residentMemoryAtTable(benchmark::State& state) {
    malloc_trim(0);
    FullTable table;
    table.visitLobby();
    table.app.joinTable();
    for ([[maybe_unused]] const auto iteration : state) {
        table.playToTheRiver();
        table.app.receive("48||4||");
        for (int tick = 0; tick < 120; ++tick) {
            table.app.frames(5);
            table.canvas.paintChanges();
        }
        table.app.receive("14ee||");
    }

    std::ifstream status("/proc/self/status");
    std::string word;
    double kilobytes = 0;
    while (status >> word && word != "VmRSS:") {
    }
    status >> kilobytes;
    state.counters["residentMB"] = kilobytes / 1024;
    state.SetLabel("target: at most 85 MB");
}
BENCHMARK(residentMemoryAtTable)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brelvan
