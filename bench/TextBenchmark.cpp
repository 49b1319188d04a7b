#include "platform/controls/DataGrid.h"
#include "platform/qt/QtTextShaper.h"
#include "platform/text/TextField.h"
#include "support/RecordingPainter.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace brelvan {
namespace {

/// What the dealer log does for a line, short of filling pixels. No two lines are alike, so no cache helps.
void appendLine(TextField& log) {
    static int amount = 1'000'000;
    log.appendHtmlText("<b><font color='#FFB84D'>Marguerite</font></b> wins $" + std::to_string(++amount) +
                       " with a full house, kings over nines<br/>");
    log.setScrollV(log.maxScrollV());
    benchmark::DoNotOptimize(RecordingPainter(*log.stage()).texts.size());
}

/// Appends the hundred lines around the line of the given number. Line 10,000 may cost twice line 100.
void appendLogLines(benchmark::State& state) {
    constexpr int TIMED_LINES = 100;
    QtTextShaper shaper;
    TestRuntime runtime({.assets = {}, .textShaper = &shaper});
    const auto log = std::make_shared<TextField>();
    log->setSize(300, 120);
    log->setMultiline(true);
    log->setWordWrap(true);
    runtime.stage().addChild(log);

    for ([[maybe_unused]] const auto iteration : state) {
        log->setText("");
        for (int line = 0; line < state.range(0) - TIMED_LINES / 2; ++line)
            appendLine(*log);

        const auto start = std::chrono::steady_clock::now();
        for (int line = 0; line < TIMED_LINES; ++line)
            appendLine(*log);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               TIMED_LINES);
    }
}
BENCHMARK(appendLogLines)->Arg(100)->Arg(10'000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

/// A table list of 2,000 rows that arrives in 20 batches, and is listed anew, sorted and laid out after each.
void listAndSortGridRows(benchmark::State& state) {
    constexpr int ROW_COUNT = 2000;
    constexpr int BATCH_SIZE = 100;
    QtTextShaper shaper;
    TestRuntime runtime({.assets = {}, .textShaper = &shaper});
    const auto grid = std::make_shared<DataGrid>(DataGrid::Look{.width = 832, .height = 330});
    grid->setColumns({{"ID", 35}, {"Room", 176}, {"Stakes", 165}, {"Players", 76}, {"MinBuy", 190}, {"MaxBuy", 190}});
    runtime.stage().addChild(grid);

    std::vector<DataGrid::Row> rows;
    rows.reserve(ROW_COUNT);
    for (int id = 0; id < ROW_COUNT; ++id) {
        rows.push_back({std::to_string(id), "The Golden Mile " + std::to_string(id), "$500/$1K",
                        std::to_string(id * 7 % 10) + "/9", "$10K", "$200K"});
    }

    for ([[maybe_unused]] const auto iteration : state) {
        for (int count = BATCH_SIZE; count <= ROW_COUNT; count += BATCH_SIZE) {
            grid->setRows({rows.begin(), rows.begin() + count});
            grid->sortRows("Players", DataGrid::Order::Descending);
            benchmark::DoNotOptimize(RecordingPainter(runtime.stage()).texts.size());
        }
    }
}
BENCHMARK(listAndSortGridRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brelvan
