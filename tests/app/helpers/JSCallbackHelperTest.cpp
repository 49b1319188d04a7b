/*
 * Calls the functions that the helper registers with the host page, one by one, and checks which
 * of them make the client ask the server for its user again with a 58 message.
 */
#include "app/helpers/JSCallbackHelper.h"

#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

TEST(JSCallbackHelper, AHostPageThatReportsNewChipsHasTheUserFetchedAgain) {
    AppFixture app;
    EXPECT_THAT(app.hostBridge.callbacks, testing::IsEmpty());
    // The launch registered nothing while the bridge had a failure set, so a helper is initialized
    // by hand once it is cleared.
    app.hostBridge.failure.reset();
    JSCallbackHelper{.protocolModel = &app.protocolModel}.initialize();
    app.signIn();

    const std::pair<std::string, bool> cases[] = {{"buyChipsDialogShow", false},   {"buyChipsDialogHide", false},
                                                  {"paymentSuccesfull", true},     {"paymentUnSuccesfull", false},
                                                  {"hourLotterySuccesfull", true}, {"gotoLobby", false}};
    for (const auto& [name, fetchesUser] : cases) {
        app.hostBridge.callbacks.at(name)({});
        EXPECT_EQ(app.takeRequests(), fetchesUser ? TextList{"58||"} : TextList{}) << name;
    }
    EXPECT_EQ(app.screenId(), "start");
    EXPECT_THAT(app.popups(), testing::IsSupersetOf({"paymentSuccessfulPopup", "hourLotteryPopup"}));

    // The fetch must not depend on a user being present.
    app.protocolModel.setCurrentUserVO(nullptr);
    app.hostBridge.callbacks.at("hourLotterySuccesfull")({});
    EXPECT_THAT(app.takeRequests(), testing::ElementsAre("58||"));
}

} // namespace
} // namespace brelvan
