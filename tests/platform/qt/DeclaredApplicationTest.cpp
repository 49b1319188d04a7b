/*
 * Runs a whole application declared in XML, from preloader to screen change, over real sockets. A
 * canned server hands out the resource list, which leads to the application, its controls and the
 * art. The class registry links the class names in the XML to the classes below, and the preloader
 * creates the application by such a name. The test then waits for the first screen, taps its
 * button and tears everything down.
 */
#include "framework/lite/component/ApplicationComponent.h"
#include "framework/lite/component/button/Button.h"
#include "framework/lite/component/screen/Screen.h"
#include "framework/lite/core/BasePreloader.h"
#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/utils/reflection/ClassRegistry.h"
#include "platform/qt/CannedServer.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/RunUntil.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

// Relative addresses are taken from rootUrl, so application.xml is fetched from /data, while the
// leading slash of /controls.xml skips it. The view's first address gives a 404, which must not
// stop the load.
constexpr const char* RESOURCE_LIST = R"(
    <resources rootUrl="data">
        <view url="gone.xml,art.xml"/>
        <model name="application" url="application.xml"/>
        <model name="controls" url="/controls.xml"/>
    </resources>)";

// Both screens take their class, view and button from the "page" template. Only the menu includes
// the controls, so only its button differs from the template.
constexpr const char* APPLICATION = R"(
    <ApplicationComponent>
        <templates>
            <Screen templateId="page" componentClass="{demo::PageScreen}" viewClassName="Page">
                <Button id="nextButton" viewName="button" text="Next"/>
            </Screen>
        </templates>
        <Screens id="screens" defaultId="menu">
            <Screen id="menu" templateId="page" nextId="game" include="controls"/>
            <Screen id="game" templateId="page" nextId="menu"/>
        </Screens>
    </ApplicationComponent>)";

// Applies to the template's button through the same id. The braces take the button's own verb, so
// "{verb} now" becomes "Play now", while the game screen keeps "Next".
constexpr const char* CONTROLS = R"(<controls><Button id="nextButton" verb="Play" text="{verb} now"/></controls>)";

// The names tie the art to the XML: "Page" is the viewClassName and "button" the viewName.
constexpr const char* PACKAGE = R"(
    <clips><clip name="Page">
        <group name="button" x="10" y="10"><rect width="90" height="50"/><text name="tf" width="90" height="50"/></group>
    </clip></clips>)";

class PageScreen : public Screen {
public:
    std::string nextId;
    std::shared_ptr<Button> nextButton;

protected:
    void assignView() override {
        Screen::assignView();
        // Needs nextButton to be filled in already. The id is read at the time of the click, not
        // here.
        subscriptions.add(nextButton->clickSignal(), [this] { screenManager->show(nextId); });
    }
};

class DemoApplication : public Application {
public:
    // Static because the preloader is given only a class name; it must be set before the
    // application starts.
    static inline std::string url;

protected:
    void setUp() override { SystemManager::createInstance()->isDebug = true; }

    void startUp() override {
        systemManager()->resourceManager()->applicationUrl = url;
        systemManager()->resourceManager()->isAutoLoadResourceXml = true;
        systemManager()->start();
    }
};

TEST(DeclaredApplicationTest, LoadsBehindAPreloaderBuildsItsScreensAndTakesATap) {
    CannedServer server;
    // Paths without an answer of their own get this 404. One is /demo.xml, derived from /demo.app
    // and asked for first; the list is then found at /resource.xml.
    server.answer = response("404 Not Found");
    server.answerByPath = {{"/resource.xml", response("200 OK", RESOURCE_LIST)},
                           {"/data/application.xml", response("200 OK", APPLICATION)},
                           {"/controls.xml", response("200 OK", CONTROLS)},
                           {"/data/art.xml", response("200 OK", PACKAGE)}};
    DemoApplication::url = server.url("/demo.app");
    ClassRegistry::define<DemoApplication>("demo::Application");
    // The names in the map are the attribute and the child id from the XML, and the pointers say
    // which member each one fills.
    ClassRegistry::define<PageScreen, Screen>(
        "demo::PageScreen", {{"nextId", &PageScreen::nextId}, {"nextButton", &PageScreen::nextButton}});

    // Declared before the runtime, which is given its address, so that it is destroyed after it.
    QtNetwork network{""};
    TestRuntime t({.assets = {}, .network = &network});
    const auto preloader = std::make_shared<BasePreloader>("demo::Application");
    t.stage().addChild(preloader);
    t.frames(1);
    ASSERT_TRUE(preloader->application());

    const ScreenManager& screens = *preloader->application()->systemManager()->screenManager();
    // The answers arrive in real time, but the runtime moves only when told to, so each pass has
    // to settle it.
    ASSERT_TRUE(runUntil([&] {
        t.settle();
        return screens.currentScreen() != nullptr;
    }));
    EXPECT_THAT(server.received, testing::StartsWith("GET /demo.xml "));
    EXPECT_THAT(server.received, testing::HasSubstr("GET /data/gone.xml "));
    EXPECT_EQ(screens.currentScreen()->id, "menu");
    const auto menuCaption = screens.currentScreen()->child<TextField>("button.tf");
    ASSERT_TRUE(menuCaption);
    EXPECT_EQ(menuCaption->text(), "Play now");

    // The tap lands on the caption inside the button and still reaches the button's click
    // listener, which shows the menu's nextId, "game".
    t.tap(*menuCaption);
    ASSERT_EQ(screens.currentScreen()->id, "game");
    const auto gameCaption = screens.currentScreen()->child<TextField>("button.tf");
    EXPECT_EQ(gameCaption->text(), "Next");
    EXPECT_TRUE(gameCaption->isShown());
    EXPECT_FALSE(menuCaption->isShown());

    // Ends the application, so the screens reference must not be used from here on.
    preloader->destroy();
    EXPECT_FALSE(SystemManager::getInstance());
    EXPECT_FALSE(gameCaption->isShown());
}

} // namespace
} // namespace brelvan
