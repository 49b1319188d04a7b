/*
 * Opens popups through server messages, buttons and direct helper calls, then checks which are
 * shown, in stacking order, and what closing them leads to. The helper's functions are static, yet
 * they act on the client that the test's AppFixture has launched, so a fixture must be alive
 * before the first call.
 */
#include "app/helpers/PopupHelper.h"

#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PopupHelper, TheServerOpensItsPopupsOnAnyScreenAndAScreenChangeSparesOnlyTheSettings) {
    AppFixture app;
    app.signIn();
    // Opened first, the settings lie lowest in the list of popups below.
    app.tap("screen.settings");
    for (const char* message : {"49||Happy hour||0||", "51||4||", "57||second||3000||", "61||3,12||", "64||"})
        app.receive(message);
    EXPECT_THAT(app.popups(), ElementsAre("settingsPopup", "messagePopup", "cashierDialog", "sitngoPlaceDialog",
                                          "achievementsPopup", "privatePasswordPopup"));
    EXPECT_EQ(app.text("messagePopup.messageText"), "Happy hour");

    PopupHelper::paymentSuccessfulPopupShow(true);
    PopupHelper::privateRoomPopupShow();
    PopupHelper::hourLotteryPopupShow("Tess", "500");
    PopupHelper::giftShopPopupShow("9");
    PopupHelper::leaderboardPopupShow();
    PopupHelper::leavingGameDialogShow(5);
    app.model.setCurrentCasinoIndex(0, false);
    EXPECT_THAT(app.popups(), ElementsAre("settingsPopup"));
    // The message popup closed here came with the flag 0, so its closing does not end the
    // application.
    EXPECT_FALSE(app.system.hasExited);
}

TEST(PopupHelper, AReloadMessageEndsTheApplicationHoweverItGoesUnlessAnotherHasReplacedIt) {
    for (const std::string button : {"okButton", "closeButton", ""}) {
        for (const bool isReplaced : {false, true}) {
            // Each of the six combinations gets a client of its own, so no exit flag or popup
            // carries over from the one before.
            AppFixture app;
            app.signIn();
            app.receive("49||Signed in elsewhere||1||");
            EXPECT_FALSE(app.system.hasExited);
            // The second message takes over the popup and drops the exit that the first had tied
            // to its closing.
            if (isReplaced)
                PopupHelper::messagePopupShow("Never mind");

            if (button.empty())
                PopupHelper::hideAll();
            else
                app.tap("messagePopup." + button);
            EXPECT_EQ(app.system.hasExited, !isReplaced) << button;
        }
    }
}

TEST(PopupHelper, TheButtonsOfTheStartScreenAndTheTopBarOpenTheirPopups) {
    AppFixture app;
    const auto expectOpens = [&app](const std::string& button, const std::string& popup) {
        app.tap("screen." + button);
        EXPECT_THAT(app.popups(), ElementsAre(popup)) << button;
        PopupHelper::hideAll();
    };
    app.signIn();
    EXPECT_THAT(app.popups(), IsEmpty());
    expectOpens("getChipsButton", "buyChipsPopup");
    expectOpens("bottomPanel.leaderboardButton", "leaderboardPopup");
    app.joinTable();
    expectOpens("topBar.getChipsNowButton", "buyChipsPopup");
    expectOpens("topBar.leaderboardButton", "leaderboardPopup");
}

} // namespace
} // namespace brelvan
