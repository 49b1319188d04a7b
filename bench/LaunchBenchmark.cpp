#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <nlohmann/json.hpp>

namespace brelvan {
namespace {

/// The client starts its first requests before it paints, but needs no answer to them.
std::string writeConfiguration(const TemporaryFolder& folder) {
    const Configuration keys = testConfiguration();
    const std::string nobody = "://127.0.0.1:1";
    const nlohmann::json settings{{"gameHost", "127.0.0.1"},
                                  {"evenKey", keys.evenKey},
                                  {"oddKey", keys.oddKey},
                                  {"webSecure", "https" + nobody},
                                  {"webPlain", "http" + nobody},
                                  {"pictureSite", "https" + nobody},
                                  {"supportSite", "http" + nobody},
                                  {"reportSite", "http" + nobody},
                                  {"storage", folder.path("storage")},
                                  {"player", {{"id", "1"}, {"name", "Alex"}, {"token", "none"}}}};
    return folder.write("client.json", settings.dump());
}

/// From starting a new process until it has painted the login screen, off screen at 1920x1080. The goal is 200 ms.
void launchToFirstFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string file = writeConfiguration(folder);

    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ChildProcess client({BRELVAN_DRIVE, "--config", file, "--size", "1920x1080"}, ChildProcess::Errors::AmongLines);
        // The shortest wait ends after one update, and so after its painting.
        client.writeLine("wait 1");
        auto line = client.readLine();
        while (line && !line->starts_with(R"({"ok":true)"))
            line = client.readLine();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (client.finish() != 0) {
            state.SkipWithError("The client did not start");
            break;
        }
    }
}
BENCHMARK(launchToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brelvan
