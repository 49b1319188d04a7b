/*
 * Shows a small scene in a real QtWindow on a private Xvfb server and works it from outside. The
 * fixture starts the server, points Qt at it through the environment, then builds application,
 * host, scene and window in that order. The first test sends mouse and keys with xdotool and reads
 * screen pixels; the second hands touch and input method events to the window through Qt. The
 * window reacts through the event loop, so runUntil waits for a result before exact checks follow.
 */
#include "platform/qt/QtWindow.h"

#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/RunUntil.h"
#include "platform/text/TextField.h"
#include "support/ChildProcess.h"
#include "support/TestRuntime.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

/// D-Bus, which Qt's X11 support loads, keeps a buffer to the end.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace brelvan {
namespace {

constexpr const char* SCENE = R"(<clip>
    <group name="button" x="100" y="100"><rect width="100" height="50" fill="#ff0000"/></group>
    <text name="field" x="100" y="200" width="300" height="40" input="true"/>
</clip>)";
constexpr QRgb RED = 0xFFFF0000;

/// A real window on an X server of its own, with the pixel ratio of the parameter.
class QtWindowTest : public testing::TestWithParam<const char*> {
protected:
    QtWindowTest() {
        // Because of -displayfd 1, Xvfb writes its display number to its standard output once it
        // is up, so reading that line also waits for the server. The three variables must be set
        // before the QGuiApplication is made, which reads them then.
        qputenv("DISPLAY", QByteArray::fromStdString(":" + server.readLine().value()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_SCALE_FACTOR", GetParam());
        application.emplace(argumentCount, arguments.data());
        host.emplace(configuration, library, ScreenSize{600, 300}, audio, system);
        scene = TestRuntime::makeClip(SCENE);
        host->runtime().stage().addChild(scene);
        window.emplace(*host, false);
        // In the screen's corner, window pixels and screen pixels agree, which xdotool's
        // coordinates and pixel() rely on.
        window->setPosition(0, 0);
    }

    static void xdotool(const std::string& command) {
        ChildProcess process(split("xdotool " + command, " "));
        ASSERT_EQ(process.finish(), 0);
    }

    /// What the X server shows there.
    static QRgb pixel(int x, int y) { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixel(x, y); }

    // The order of the fields matters: they are destroyed in reverse, so the window goes before
    // the host, the host before the application, and the server last.
    ChildProcess server{words("Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset")};
    int argumentCount = 1;
    std::string name = "window_tests";
    std::array<char*, 2> arguments{name.data()};
    std::optional<QGuiApplication> application;
    Configuration configuration = testConfiguration();
    ClipLibrary library{std::vector<AssetFile>()};
    FakeAudio audio;
    FakeSystem system;
    std::optional<QtHost> host;
    std::shared_ptr<MovieClip> scene;
    std::optional<QtWindow> window;
    Subscriptions subscriptions;
};

TEST_P(QtWindowTest, TakesClicksAndTypingAndShowsWhatChanges) {
    const auto button = scene->childByName("button")->as<Sprite>();
    const auto field = scene->childByName("field")->as<TextField>();
    int moves = 0;
    int wheelLines = 0;
    button->setButtonMode(true);
    subscriptions.add(button->clickSignal(), [&] { button->setX(401); });
    subscriptions.add(button->moveSignal(), [&] { ++moves; });
    subscriptions.add(button->wheelSignal(), [&](const WheelEvent& event) { wheelLines += event.delta; });
    ASSERT_TRUE(runUntil([] { return pixel(100, 100) == RED; }));

    xdotool("mousemove 110 110 mousemove 197 147 click 4");
    ASSERT_TRUE(runUntil([&] { return wheelLines == 3; }));
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(moves, 0);

    xdotool("click 1");
    ASSERT_TRUE(runUntil([] { return pixel(401, 100) == RED; }));
    // The button now covers x 401 to 500 and y 100 to 149: its last pixel is red, the one left of
    // it is background, and its old corner at 199, 149 has been cleared. The pointer has not
    // moved, yet its shape must change because the button left it.
    EXPECT_EQ(pixel(500, 149), RED);
    EXPECT_EQ(pixel(400, 100), Stage::BACKGROUND.argb);
    EXPECT_EQ(pixel(199, 149), Stage::BACKGROUND.argb);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);

    xdotool("mousemove 150 220 click 1 type Hi!x");
    // The x is deleted, Home puts the caret before "Hi!", and 7 lands there; Ctrl+J and Tab must
    // add no character. Escape makes the client exit, which shows that the keys before it have
    // arrived.
    xdotool("key BackSpace Home ctrl+j Tab 7 Escape");
    ASSERT_TRUE(runUntil([&] { return system.hasExited; }));
    EXPECT_EQ(field->text(), "7Hi!");
}

TEST_P(QtWindowTest, FollowsTheFirstFingerOnlyAndTakesAnInputMethodsText) {
    const auto field = scene->childByName("field")->as<TextField>();
    std::vector<std::string> clicked;
    subscriptions.add(scene->clickSignal(),
                      [&](const PointerEvent& event) { clicked.push_back(event.target->name()); });
    ASSERT_TRUE(runUntil([&] { return window->isExposed(); }));
    const auto takesText = [&] { return QInputMethod::queryFocusObject(Qt::ImEnabled, {}).toBool(); };
    window->requestActivate();
    ASSERT_TRUE(runUntil([&] { return window->isActive(); }));
    EXPECT_FALSE(takesText());

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Qt's events use device-independent points: at ratio 1.5 the stage's 150, 120 becomes 100,
    // 80.
    const QPoint onField = QPoint(150, 220) / window->devicePixelRatio();
    const QPoint onButton = QPoint(150, 120) / window->devicePixelRatio();
    QTest::touchEvent(&*window, screen.get()).press(0, onField);
    // Finger 0 stays down throughout, so the touch on the button is a second finger and must make
    // no click.
    QTest::touchEvent(&*window, screen.get()).stationary(0).press(1, onButton);
    QTest::touchEvent(&*window, screen.get()).stationary(0).release(1, onButton);
    QTest::touchEvent(&*window, screen.get()).release(0, onField);
    EXPECT_EQ(clicked, std::vector<std::string>{"field"});
    EXPECT_TRUE(takesText());

    // Text still being composed must not reach the field; the commit string must.
    QInputMethodEvent composing("ni", {});
    QInputMethodEvent finished;
    finished.setCommitString("你");
    QCoreApplication::sendEvent(&*window, &composing);
    EXPECT_EQ(field->text(), "");
    QCoreApplication::sendEvent(&*window, &finished);
    EXPECT_EQ(field->text(), "你");
}

INSTANTIATE_TEST_SUITE_P(PixelRatio, QtWindowTest, testing::Values("1", "1.5"));

} // namespace
} // namespace brelvan
