// Arbitrary web replies into the whole client, which then shows what it has made of them.
//
// The input's first line names what is asked for, and the rest is the reply.

#include "app/components/CasinoPreloaderScreen.h"
#include "app/constants/MainConstants.h"
#include "app/helpers/PopupHelper.h"
#include "framework/lite/managers/ScreenManager.h"
#include "fuzz/support/FieldMutator.h"
#include "fuzz/support/PaintedClient.h"

#include <map>

namespace brelvan {
namespace {

constexpr Milliseconds GLANCE = 700;
constexpr unsigned TAP_COUNT = 3;

// Every pending request that matches urlPart gets the same reply, and settling afterwards lets the
// client work through it before the errand goes on. If nothing matches, the reply goes unused.
void answer(PaintedClient& client, std::string_view urlPart, const std::string& reply) {
    for (FakeRequest* request : client.network.pending(urlPart))
        request->respond(reply);
    client.settle();
}

void tapLogin(PaintedClient& client) {
    // A static flag outlives the input that set it, so it is put back before the screen is shown.
    CasinoPreloaderScreen::reload_casino = false;
    client.managers().screenManager()->show(MainConstants::SCREEN_CASINO_PRELOADER);
    client.tap("screen.preloader.facebookLogin");
}

void profile(PaintedClient& client, const std::string& reply) {
    // This reply is handed over through client.socialLogin instead of answer(), so it must be in
    // place before the tap. The faults are cleared afterwards because the same client serves the
    // next input.
    client.socialLogin.faults.graphReply = reply;
    tapLogin(client);
    client.socialLogin.faults = {};
}

void login(PaintedClient& client, const std::string& reply) {
    tapLogin(client);
    answer(client, "/mobilelogin", reply);
    // Only a reply that makes the client open a game connection gets further; with any other there
    // is nothing to accept.
    if (client.server.connection().state != FakeConnection::State::Connecting)
        return;
    client.server.accept();
    client.receive("2||" + client.record(client.user()) + "||");
    PopupHelper::leaderboardPopupShow();
}

void prices(PaintedClient& client, const std::string& reply) {
    client.model.requestPrices();
    answer(client, "/prices.php", reply);
    PopupHelper::buyChipsPopupShow();
}

void credit(PaintedClient& client, const std::string& reply) {
    PopupHelper::buyChipsPopupShow();
    client.settle();
    client.inAppBilling.purchase("pbrelvan.1");
    client.settle();
    answer(client, "/credit.php", reply);
}

/// The reply serves as the categories, and then as the gifts of one.
void gifts(PaintedClient& client, const std::string& reply) {
    PopupHelper::giftShopPopupShow(AppFixture::USER_ID);
    answer(client, "/gifts/index.php", reply);
    PopupHelper::giftShopPopupShow(AppFixture::USER_ID);
    answer(client, "/gifts/index.php", reply);
}

void friends(PaintedClient& client, const std::string& reply) {
    client.socialLogin.authenticate({});
    client.settle();
    client.managers().screenManager()->show(MainConstants::SCREEN_START);
    client.managers().screenManager()->show(MainConstants::SCREEN_LOBBY);
    client.tap("screen.buddiePanel.hitArea_mc");
    answer(client, "/getfriendsonline", reply);
}

/// Pictures are fitted into their holders in different ways, so it goes to an avatar, a seat's gift and a dialog.
void picture(PaintedClient& client, const std::string& reply) {
    // One address serves all three places, so the single answer at the end can reach whatever
    // requests they have made.
    const std::string url = "https://pictures.test/gift.png";
    client.stayAtTable();
    client.receive("11||9||");
    client.receive("13||2||" + client.record(client.user("9", "Bo")) + "||||");
    client.receive("65||2||2||" + url + "||");
    PopupHelper::giftDialogShow({.userImageURL = url}, {.userImageURL = url}, url);
    answer(client, "pictures.test", reply);
}

void fuzz(std::string_view input) {
    static const std::map<std::string_view, void (*)(PaintedClient&, const std::string&)> ERRANDS = {
        {"profile", profile}, {"login", login},     {"prices", prices},  {"credit", credit},
        {"gifts", gifts},     {"friends", friends}, {"picture", picture}};
    // For "gifts\nabc" the line ends at 5 and the reply starts at 6. Without a newline the whole
    // input would be looked up as a name, and lineEnd + 1 would wrap to 0 and make it the reply as
    // well, so such input is turned away.
    const std::size_t lineEnd = input.find('\n');
    const auto errand = ERRANDS.find(input.substr(0, lineEnd));
    if (errand == ERRANDS.end() || lineEnd == input.npos)
        return;

    // Fetched only for a known errand, since ready() tidies up the shared client each time.
    PaintedClient& client = PaintedClient::ready();
    errand->second(client, std::string(input.substr(lineEnd + 1)));
    client.watch(GLANCE);
    // The numbers follow from the input's length alone, so a repeated input repeats them: 50 bytes
    // give 50, 100 and 150, which tapTarget wraps round the number of targets.
    for (unsigned tap = 1; tap <= TAP_COUNT; ++tap)
        client.tapTarget(tap * input.size());
    client.watch(GLANCE);
}

} // namespace
} // namespace brelvan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brelvan::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return brelvan::mutateFields(data, size, maxSize, seed);
}
