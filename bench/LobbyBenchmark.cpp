#include "app/support/AppFixture.h"
#include "platform/controls/DataGrid.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtTextShaper.h"

#include <benchmark/benchmark.h>

namespace brelvan {
namespace {

constexpr std::size_t TABLE_COUNT = 2000;
constexpr std::size_t BATCH_SIZE = 100;

/// The lobby on a 1920x1080 screen, painted once.
struct PaintedLobby {
    PaintedLobby() {
        app.openLobby();
        canvas.paintAll();
    }

    QtTextShaper shaper;
    AppFixture app{{.screenWidth = 1920, .screenHeight = 1080, .textShaper = &shaper}};
    QtCanvas canvas{app.stage(), shaper};
};

/// The server's answer to a request for the list, scrambled as it comes off the wire.
std::vector<std::string> tableListMessages(const Configuration& configuration) {
    std::vector<std::string> messages = {"3||"};
    for (std::size_t id = 0; id < TABLE_COUNT; ++id) {
        if (id % BATCH_SIZE == 0)
            messages.emplace_back("4||");
        const std::size_t blind = 50 * (id % 200 + 1);
        for (const std::string& field :
             {std::to_string(id), "The Golden Mile " + std::to_string(id), std::to_string(id * 7 % 10),
              std::string("9"), std::to_string(blind), std::to_string(2 * blind), std::to_string(40 * blind),
              std::to_string(400 * blind), std::string("H")})
            messages.back() += field + "||";
    }

    const ServerCodec codec{configuration.evenKey, configuration.oddKey};
    for (std::string& message : messages)
        message = codec.scramble(message);
    return messages;
}

/// 2,000 tables in 20 batches, from the socket to the sorted grid: 50 ms in all. With the argument 1 the screen is also
/// painted after every batch.
void listTables(benchmark::State& state) {
    PaintedLobby lobby;
    const auto messages = tableListMessages(lobby.app.configuration);
    for ([[maybe_unused]] const auto iteration : state) {
        for (const std::string& message : messages) {
            lobby.app.server.connection().deliver(message);
            if (state.range(0) != 0)
                lobby.canvas.paintChanges();
        }
    }
    if (AppFixture::find<DataGrid>("screen.tableListPanel.tablesGrid").rows().size() != TABLE_COUNT)
        state.SkipWithError("The tables did not reach the grid");
}
BENCHMARK(listTables)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// One frame of the preview drawer sliding over a full list; the stage plays a frame every 33 ms.
void slidePreviewDrawer(benchmark::State& state) {
    PaintedLobby lobby;
    for (const std::string& message : tableListMessages(lobby.app.configuration))
        lobby.app.server.connection().deliver(message);
    auto& drawer = AppFixture::find<MovieClip>("screen.miniTableViewer");
    for ([[maybe_unused]] const auto iteration : state) {
        drawer.gotoAndStop(drawer.currentFrame() % drawer.totalFrames() + 1);
        lobby.canvas.paintChanges();
    }
}
BENCHMARK(slidePreviewDrawer)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brelvan
