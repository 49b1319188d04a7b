#include "fuzz/support/PaintedClient.h"

#include "app/constants/MainConstants.h"
#include "app/constants/PopupId.h"
#include "app/helpers/PopupHelper.h"
#include "app/support/Finger.h"
#include "framework/lite/managers/PopupManager.h"
#include "platform/qt/QtPictureDecoder.h"
#include "platform/qt/QtTextShaper.h"

#include <QGuiApplication>
#include <QSemaphore>
#include <QThreadPool>

/// Fontconfig holds its patterns by offsets, which the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace brelvan {

namespace {

/// What the painting needs of Qt. Like the client it is never freed, since libFuzzer exits from the middle of its loop.
struct QtServices {
    int argumentCount = 3;
    std::array<const char*, 3> arguments = {"fuzzer", "-platform", "offscreen"};
    QGuiApplication application{argumentCount, const_cast<char**>(arguments.data())};
    QtTextShaper shaper;
    QtPictureDecoder decoder;
};

QtServices& qt() {
    static auto* services = new QtServices;
    return *services;
}

} // namespace

PaintedClient& PaintedClient::ready() {
    static auto* client = new PaintedClient;
    client->tidyUp();
    return *client;
}

PaintedClient::PaintedClient()
    : AppFixture({.textShaper = &qt().shaper, .pictureDecoder = &qt().decoder}), _canvas(stage(), qt().shaper) {
    // The painter takes a thread of the pool for itself, beside the one that it is run on.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    signIn();
}

void PaintedClient::stayAtTable() {
    if (screenId() != MainConstants::SCREEN_GAME)
        joinTable();
}

void PaintedClient::watch(Milliseconds duration) {
    advance(duration);
    // From any other thread Qt would hand every larger fill to its pool, and wait for it.
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        _canvas.paintChanges();
        done.release();
    });
    done.acquire();
}

void PaintedClient::tapTarget(unsigned number) {
    const auto targets = touchTargets(stage());
    for (std::size_t offset = 0; offset < targets.size(); ++offset) {
        if (const auto spot = spotOn(*targets[(number + offset) % targets.size()]))
            return tap(*spot);
    }
}

void PaintedClient::tidyUp() {
    PopupHelper::hideAll();
    managers().popupManager()->hide(PopupId::SETTINGS);
    const bool isSignedIn = protocolModel.isConnected() && protocolModel.currentUserId() == USER_ID &&
                            screenId() != MainConstants::SCREEN_CASINO_PRELOADER;
    if (!isSignedIn) {
        protocolModel.initialize();
        server.accept();
        receive("2||" + record(user()) + "||");
    }
    receive("3||");

    while (!network.pending().empty())
        network.request().fail();
    settle();
    network.requests.clear();
    network.sockets.erase(network.sockets.begin(), network.sockets.end() - 1);
    takeRequests();
    audio.playbacks.clear();
    interstitials.clear();
    system = {};
}

} // namespace brelvan
