#include "app/constants/MainConstants.h"
#include "app/support/AppFixture.h"
#include "framework/lite/managers/AudioManager.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TestOptions withSettings(const std::string& bytes) {
    return {.files = {{MainConstants::SETTINGS_FILE_NAME, bytes}}};
}

TEST(Main, FitsTheDesignAreaIntoTheMiddleOfTheScreenAndShowsNothingBesideIt) {
    struct Case {
        int width, height;
        Rect area;
    };
    // The smaller of the two ratios sets the scale, and the spare room is halved. For 2048 by 1800
    // the ratios are 2 and 3, so the area is 2048 by 1200 with 300 above it; for 3072 by 1200 it
    // leaves 512 on each side.
    for (const Case& screen : {Case{1024, 600, {0, 0, 1024, 600}}, Case{2048, 1800, {0, 300, 2048, 1200}},
                               Case{3072, 1200, {512, 0, 2048, 1200}}}) {
        AppFixture app({.screenWidth = screen.width, .screenHeight = screen.height});
        EXPECT_EQ(app.main.globalTransform().map(Rect{0, 0, 1024, 600}), screen.area);
        EXPECT_EQ((Point{Main::xShift, Main::yShift}), (Point{screen.area.x, screen.area.y}));

        DisplayObject& button = app.find("screen.preloader.facebookLogin");
        // Shifts the button by half the design size and a bit more, up and to the left. A point
        // just outside the area's corner must still hit the bare stage.
        button.setPosition({-512 - 100, -300 - 40});
        EXPECT_EQ(app.stage().objectAt({screen.area.x - 1, screen.area.y - 1}).get(), &app.stage());
    }
}

TEST(Main, RunsOnlyWithoutAVersionOrWithItsOwn) {
    // 1.3.70 begins with the accepted 1.3.7 and must still be turned away, so the versions have to
    // match in full.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "preloader"}, {"1.3.7", "preloader"}, {"1.3.70", "versionError"}, {"", "versionError"}};
    for (const auto& [ver, screenId] : cases) {
        TestOptions options;
        options.configuration.ver = ver;
        AppFixture app(options);
        EXPECT_EQ(app.screenId(), screenId);
        app.key(KeyCode::BACK);
        EXPECT_THAT(app.popups(), ElementsAre("closeDialog"));
    }
}

TEST(Main, TheBackKeyAsksAboveAnyPopupBeforeItExits) {
    AppFixture app;
    app.signIn();
    app.server.drop();
    // Lets the lost connection bring up its dialog, so that the back key has a popup to go above.
    app.advance(SocketRequester::reconnectInterval);

    EXPECT_FALSE(app.key(KeyCode::ENTER));
    EXPECT_TRUE(app.key(KeyCode::BACK));
    // A second press must not stack another dialog; the list below holds closeDialog once.
    app.key(KeyCode::BACK);
    EXPECT_THAT(app.popups(), ElementsAre("reconnectionDialog", "closeDialog"));

    app.tap("closeDialog.noButton");
    EXPECT_THAT(app.popups(), ElementsAre("reconnectionDialog"));
    EXPECT_FALSE(app.system.hasExited);

    app.key(KeyCode::BACK);
    app.tap("closeDialog.yesButton");
    EXPECT_TRUE(app.system.hasExited);
}

TEST(Main, StartsTheAdvertisementsOfItsPlatform) {
    using Kind = Configuration::DeviceKind;
    // Without a platform the code is 0 and there is no client, while both platforms use the
    // fixture's service.
    const std::tuple<Kind, int, std::string> cases[] = {
        {Kind::Android, 1, "android-ad-id"}, {Kind::Ios, 2, "ios-ad-id"}, {Kind::None, 0, ""}};
    for (const auto& [kind, operatingSystem, applicationId] : cases) {
        TestOptions options;
        options.configuration.device = kind;
        AppFixture app(options);
        EXPECT_EQ(Main::operatingSystem, operatingSystem);
        EXPECT_EQ(Main::adClient, kind == Kind::None ? nullptr : &app.adService);
        EXPECT_EQ(app.adService.account().value_or(Configuration::AdAccount{}).applicationId, applicationId);
        EXPECT_EQ(app.adService.cachedLocation(), kind == Kind::None ? "" : "Main Menu");
    }
}

TEST(Main, ReadsAsManySettingsAsTheFileHoldsAndWritesFive) {
    // Each byte is one flag, in the order of the list below. Only 1 means on, so 2 and 0xFF are
    // written back as 0; flags beyond the end of a short file are on, and bytes after the fifth
    // are dropped. The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {{"\0\1\1\0\0"s, "\0\1\1\0\0"s},
                                                         {"\1\2\xFF\1\1"s, "\1\0\0\1\1"s},
                                                         {"\0\0\1"s, "\0\0\1\1\1"s},
                                                         {""s, "\1\1\1\1\1"s},
                                                         {"\1\1\1\0\1\0\0"s, "\1\1\1\0\1"s}};
    for (const auto& [read, written] : cases) {
        AppFixture app(withSettings(read));
        const std::string flags = {MainConstants::sounds, MainConstants::vibration, MainConstants::showHintChangeCasino,
                                   MainConstants::showHintChatPanel, MainConstants::showHintDealerLogPanel};
        EXPECT_EQ(flags, written);
        // Holds for the files that turn sounds off as well: the flag does not switch the audio
        // manager off.
        EXPECT_TRUE(app.managers().audioManager()->audioOn());
        Main::writeSettings();
        EXPECT_EQ(app.storage.files[MainConstants::SETTINGS_FILE_NAME], written);
    }
}

TEST(Main, VibratesOnThePlayersTurnOnlyWhenTheSettingIsOn) {
    for (const bool isOn : {true, false}) {
        // The second byte is the vibration flag; the missing ones after it count as on.
        AppFixture app(withSettings({1, isOn}));
        app.signIn();
        app.receive("47||2||200||400||4000||200||||");
        EXPECT_EQ(app.system.vibrations.size(), isOn ? 1U : 0U);
    }
}

TEST(Main, LeavesNothingBehindForTheNextLaunch) {
    // Taken before the first application exists and compared once its scope has closed, so a
    // listener that outlives it shows up as a difference.
    const auto listenerCount = SignalBase::liveListenerCount();
    {
        AppFixture app(withSettings("\0\0\0\0\0"s));
        app.signIn();
        MainConstants::worldLeaderboard = "Bo|picture|5";
        Main::adClientCounter = 1;
    }
    EXPECT_EQ(SignalBase::liveListenerCount(), listenerCount);

    // This second launch has to find defaults where the first left changed values: sounds were
    // off, and signing in had put the player into the support address. Starting without a settings
    // file must not create one either.
    AppFixture app;
    EXPECT_TRUE(MainConstants::sounds);
    EXPECT_EQ(MainConstants::worldLeaderboard, "");
    EXPECT_EQ(MainConstants::SUPPORT_URL, "http://support.test/support/open.php?kind=2");
    EXPECT_EQ(Main::adClientCounter, 0);
    EXPECT_TRUE(app.isShown("screen.preloader.facebookLogin"));
    EXPECT_FALSE(app.storage.files.contains(MainConstants::SETTINGS_FILE_NAME));
}

TEST(Main, KeepsTheDeviceAwakeButSleepsItselfWhileNothingMoves) {
    AppFixture app;
    EXPECT_TRUE(app.system.isKeptAwake);
    app.advance(1000);
    // No wake time means that no timer or animation is pending. The check is repeated after
    // signing in, when the start screen is up and the connection open.
    EXPECT_EQ(app.runtime().nextWake(), std::nullopt);
    app.signIn();
    app.advance(1000);
    EXPECT_EQ(app.runtime().nextWake(), std::nullopt);
}

} // namespace
} // namespace brelvan
