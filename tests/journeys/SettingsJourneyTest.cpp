/*
 * Turns the sound off, logs out and in again, then starts a second client on the same sandbox and
 * checks that the table stays silent and the setting is still off.
 */
#include "journeys/DrivenClient.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

TEST(SettingsJourney, SoundStaysOffOverALogoutAndARestart) {
    constexpr int OFF_FRAME = 2;
    // Outlives both clients, whose shared storage folder carries the setting across the restart.
    const SandboxProcess sandbox;
    {
        DrivenClient client(sandbox);
        client.logIn();
        client.tap("screen.settings");
        client.tap("settingsPopup.sounds");
        client.tap("settingsPopup.logoutFacebook");
        client.waitForScreen("preloader");
        client.logIn();
    }
    DrivenClient restarted(sandbox);
    restarted.logIn();
    restarted.tap("screen.playNowButton");
    restarted.waitForScreen("game");
    // Long enough for the quick bots to play whole hands.
    restarted.send("wait 3000");
    EXPECT_THAT(restarted.send("effects").dump(), testing::Not(testing::HasSubstr("sound")));
    restarted.tap("screen.settingsButton");
    EXPECT_EQ(restarted.get("settingsPopup.sounds")["frame"], OFF_FRAME);
}

} // namespace
} // namespace brelvan
