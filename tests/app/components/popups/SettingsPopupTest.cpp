#include "app/constants/MainConstants.h"
#include "app/helpers/PopupHelper.h"
#include "app/support/AppFixture.h"
#include "framework/lite/managers/AudioManager.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int ON = 1;
constexpr int OFF = 2;

std::pair<int, int> soundsAndVibrations() {
    return {AppFixture::frame("settingsPopup.sounds"), AppFixture::frame("settingsPopup.vibrations")};
}

TEST(SettingsPopup, SwitchesAtOnceAndRemembersOverARestart) {
    FakeStorage::Files files;
    {
        AppFixture app;
        app.signIn();
        app.tap("screen.settings");
        app.tap("settingsPopup.vibrations");
        EXPECT_EQ(soundsAndVibrations(), std::pair(ON, OFF));
        EXPECT_FALSE(MainConstants::vibration);
        EXPECT_TRUE(app.managers().audioManager()->audioOn());

        app.tap("settingsPopup.vibrations");
        app.tap("settingsPopup.sounds");
        EXPECT_FALSE(app.managers().audioManager()->audioOn());
        files = app.storage.files;
    }
    AppFixture restarted({.files = files});
    PopupHelper::settingsPopupShow();
    EXPECT_EQ(soundsAndVibrations(), std::pair(OFF, ON));
}

TEST(SettingsPopup, OutlastsAScreenChangeButNotATapBesideItOrALongSidewaysDrag) {
    AppFixture app;
    app.signIn();
    PopupHelper::settingsPopupShow();
    PopupHelper::privateRoomPopupShow();
    app.joinTable();
    EXPECT_THAT(app.popups(), ElementsAre("settingsPopup"));

    const DisplayObject& title = app.find("settingsPopup.titleText");
    app.drag(title, {75, 0});
    app.drag(title, {0, 200});
    EXPECT_THAT(app.popups(), ElementsAre("settingsPopup"));
    app.drag(title, {-98, 0});
    EXPECT_THAT(app.popups(), IsEmpty());

    PopupHelper::settingsPopupShow();
    app.tap(Point{20, 300});
    EXPECT_THAT(app.popups(), IsEmpty());
}

TEST(SettingsPopup, LogsOutToTheLoginButton) {
    AppFixture app;
    app.joinTable();
    app.tap("screen.settingsButton");
    app.tap("settingsPopup.logoutFacebook");
    EXPECT_EQ(app.screenId(), "preloader");
    EXPECT_THAT(app.popups(), IsEmpty());
    EXPECT_FALSE(app.socialLogin.isAuthenticated());
    EXPECT_FALSE(app.protocolModel.isConnected());

    app.signIn();
    EXPECT_EQ(app.screenId(), "start");
}

} // namespace
} // namespace brelvan
