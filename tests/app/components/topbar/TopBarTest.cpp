/*
 * Checks that the top bar mirrors state kept elsewhere: its texts follow the current user as
 * server messages change it, and its sound switch both follows and sets the audio manager.
 */
#include "app/components/topbar/TopBar.h"

#include "app/constants/MainConstants.h"
#include "app/support/AppFixture.h"
#include "framework/lite/managers/AudioManager.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

TEST(TopBar, ShowsTheBalanceAndTheAchievementsOfTheCurrentUser) {
    AppFixture app;
    const auto texts = [&app] {
        return app.main.topBar.child<TextField>("currencyText")->text() + " | " +
               app.main.topBar.child<TextField>("achievementsText")->text();
    };
    app.signIn();
    EXPECT_EQ(texts(), "$10,000,000 | 3/20");
    app.receive("60||First win||4||20||");
    EXPECT_EQ(texts(), "$10,000,000 | Achievements 4/20");
    // A fresh user record carries its own count, so the 4 set by message 60 falls back to 3.
    app.receive("58||" + app.record(app.user()) + "||");
    EXPECT_EQ(texts(), "$10,000,000 | 3/20");
    app.receive("1||Session expired||");
    EXPECT_EQ(texts(), " | ");
}

TEST(TopBar, TheSoundSwitchFollowsAndSetsTheAudioButNotTheSavedSetting) {
    AppFixture app;
    AudioManager& audio = *app.managers().audioManager();
    // The audio is off before the bar exists, so the switch has to read the state when it is built
    // and not wait for a change.
    audio.setAudioOn(false);
    TopBar bar;
    bar.setViewObject(createClip("AssetTopBar"));
    app.main.addChild(bar.viewObject());
    const auto box = bar.child<MovieClip>("toggleSoundButton");
    const auto looksOn = [&box] { return box->currentFrameLabel().ends_with("_checked"); };
    EXPECT_FALSE(looksOn());
    EXPECT_FALSE(audio.audioOn());

    audio.setAudioOn(true);
    EXPECT_TRUE(looksOn());
    app.tap(*box);
    EXPECT_FALSE(looksOn());
    EXPECT_FALSE(audio.audioOn());
    EXPECT_TRUE(MainConstants::sounds);
}

} // namespace
} // namespace brelvan
