/*
 * Starts the application on arbitrary description files and aborts if startup never completes or
 * if saved models do not come back with the same ids. The input is cut into files, which serve()
 * hands out as answers to the fake network's requests. Once startup has ended, check() plays the
 * models, then shows, taps and paints screens.
 */
#include "framework/lite/core/Application.h"
#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/model/ModelContainer.h"
#include "platform/core/Strings.h"
#include "support/RecordingPainter.h"
#include "support/TestRuntime.h"

#include <array>
#include <cstdlib>

namespace brelvan {
namespace {

/// An input is these files in turn, with a line of dashes between each two.
constexpr std::array FILES{"application", "package", "a", "models", "resource"};
// The line breaks belong to the separator, so dashes inside a line do not split, and two
// separators in a row leave an empty file between them.
constexpr std::string_view SEPARATOR = "\n---\n";
constexpr std::array IDS{"a", "b", "c"};

constexpr const char* DEFAULT_RESOURCE_LIST = R"(<r><view url="package"/><model name="a" url="a"/>
    <model name="application" url="application"/><model name="models" url="models"/></r>)";

void serve(FakeNetwork& network, std::string_view input) {
    std::vector<std::string> texts = split(input, SEPARATOR);
    // Files absent from the input become empty and surplus ones are dropped, so every index into
    // FILES is valid here too.
    texts.resize(FILES.size());
    if (texts.back().empty())
        texts.back() = DEFAULT_RESOURCE_LIST;

    // Each answer may lead to further requests.
    for (std::size_t next = 0; next < network.requests.size(); ++next) {
        const auto request = network.requests[next];
        // "models.xml" becomes "models", which is at index 3 and gets texts[3]. A name outside
        // FILES gets a failure, so that path is exercised as well.
        const auto file = std::ranges::find(FILES, replaceFirst(request->url, ".xml", ""));
        if (file == FILES.end())
            request->fail();
        else
            request->respond(texts[file - FILES.begin()]);
    }
}

void playModels(const Xml& models) {
    ModelContainer container;
    container.parseXml(models);
    for (const auto& model : container.modelList()) {
        for (const char* id : IDS)
            model->upgrade(id);
    }
    ModelContainer restored;
    restored.loadSavedData(container.getSaveData());
    if (restored.modelIdList() != container.modelIdList())
        std::abort();
    restored.reset();
}

void check(std::string_view input) {
    TestRuntime runtime({.assets = {}});
    runtime.stage().addChild(std::make_shared<Application>());
    SystemManager& system = *SystemManager::getInstance();
    ResourceManager& resources = *system.resourceManager();

    // Subscribed before start(), so that the signal cannot be missed. It has to fire even when
    // requests failed or files were malformed.
    bool hasEnded = false;
    Subscriptions subscriptions;
    subscriptions.add(system.applicationCreationCompleteSignal(), [&hasEnded] { hasEnded = true; });
    resources.isEmbedOnly = false;
    resources.isAutoLoadResourceXml = true;
    system.start();
    serve(runtime.network, input);
    if (!hasEnded)
        std::abort();

    // Comes before the screens are shown, since showing them may take the managers away, and
    // `resources` with them.
    playModels(resources.resolveIncludeModel(resources.getModel("models"), "includeModel"));
    for (const char* id : IDS) {
        // A description can take the application off the stage, and the managers with it.
        if (SystemManager::getInstance())
            system.screenManager()->show(id, *id == 'b');
        runtime.tap(Point{20, 20});
        runtime.advance(40);
    }
    const RecordingPainter painted(runtime.stage());
}

} // namespace
} // namespace brelvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brelvan::check({reinterpret_cast<const char*>(data), size});
    return 0;
}
