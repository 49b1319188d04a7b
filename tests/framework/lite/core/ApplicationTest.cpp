/*
 * Follows an application from its first moment on the stage to its teardown, with its managers
 * alongside. Adding it to the stage creates the system manager and runs the start hooks once;
 * taking it off, or destroying either of the two, ends both. The other tests cover the fitting to
 * a resized stage, an application nested in another, and an end that is set off by a tap inside a
 * screen. SystemManager::getInstance() shows throughout whether the main system is alive.
 */
#include "framework/lite/FrameworkTest.h"
#include "framework/lite/managers/AudioManager.h"
#include "framework/lite/managers/ModelManager.h"
#include "framework/lite/managers/PopupManager.h"
#include "framework/lite/managers/ResizeManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/utils/ContainerUtil.h"

namespace brelvan {
namespace {

using ApplicationTest = FrameworkTest;

// Notes its hooks in the order they run. The text of setUp() tells whether a system manager
// already existed, and that of startUp() lists the children, which proves that both containers
// were made by then.
class RecordingApplication : public Application {
public:
    using Application::_systemManager;
    using Application::useMask;

    Events hooks;

protected:
    void setUp() override { hooks.push_back(systemManager() ? "setUp, too late" : "setUp"); }
    void startUp() override { hooks.push_back("startUp " + ContainerUtil::childrenToString(this, true)); }
    void afterStartUp() override { hooks.push_back("afterStartUp"); }
    void onResize() override {
        Application::onResize();
        hooks.push_back("onResize");
    }
};

TEST_F(ApplicationTest, StartsOnceOnTheStageAndNeverAgain) {
    const auto application = std::make_shared<RecordingApplication>();
    EXPECT_FALSE(SystemManager::getInstance());
    t.stage().addChild(application);
    // The application is not resizeable here, so this resize adds no second "onResize" to the list
    // below.
    t.stage().resize(800, 600);
    EXPECT_EQ(application->systemManager(), SystemManager::getInstance());

    application->removeFromParent();
    // Leaving the stage has ended the system. Coming back neither runs the hooks again nor creates
    // a new manager.
    t.stage().addChild(application);
    EXPECT_EQ(application->hooks,
              (Events{"setUp", "startUp screensContainer_auto, popupContainer_auto", "onResize", "afterStartUp"}));
    EXPECT_FALSE(SystemManager::getInstance());
}

TEST_F(ApplicationTest, AResizeableApplicationIsRefittedWithItsMask) {
    const auto application = std::make_shared<RecordingApplication>();
    application->isResizeable = application->isAutoResize = application->isAutoCenter = application->useMask = true;
    t.stage().addChild(application);
    t.stage().resize(1280, 720);

    ResizeManager& geometry = *application->resizeManager();
    EXPECT_EQ(application->hooks.back(), "onResize");
    EXPECT_EQ(application->mask()->width(), 1280);
    // The design area is 1024 by 600, so the scale is the smaller of 1280/1024 = 1.25 and 720/600
    // = 1.2. The width becomes 1228.8, which leaves (1280 - 1228.8) / 2 = 25.6 on the left.
    // Measured in the application's own units that is 25.6 / 1.2 = 21.33.
    EXPECT_DOUBLE_EQ(application->scaleY(), 1.2);
    EXPECT_NEAR(application->x(), 25.6, 1e-9);
    EXPECT_NEAR(geometry.shiftX(), 21.33, 0.01);
    EXPECT_NEAR(geometry.marginXFromApplication(), 21.33, 0.01);
    EXPECT_EQ(geometry.centerXFromApplicationAuto(), 512);

    // A given size moves the frame, while the scale still follows the real stage.
    geometry.setStageSize(1280, 800);
    EXPECT_DOUBLE_EQ(application->scaleX(), 1.2);
    // The frame is now 800 high and the application still 600 * 1.2 = 720, so y is 80 / 2 = 40.
    EXPECT_DOUBLE_EQ(application->y(), 40);
    // Zeros drop the given size and return to that of the real stage.
    geometry.setStageSize(0, 0);
    EXPECT_EQ(geometry.stageHeight(), 720);

    application->destroy();
    EXPECT_TRUE(t.stage().children().empty());
}

TEST_F(ApplicationTest, AnApplicationInsideAnotherHasManagersOfItsOwn) {
    struct Probe : SimpleComponent {
        using SimpleComponent::systemManager;
    };
    SystemManager& outer = startApplication();
    const auto inner = std::make_shared<RecordingApplication>();
    // The inner application serves as the key, so this instance stands beside the outer one, whose
    // key is null.
    const auto keyed = SystemManager::createInstance(static_cast<DisplayObject*>(inner.get()));
    // The manager is handed over before the application joins the tree, where it would otherwise
    // need one already.
    inner->_systemManager = keyed;
    outer.application()->addChild(inner);
    // Created is not yet initialised: until initialize() runs, asking for a manager gives null and
    // a warning.
    EXPECT_FALSE(keyed->screenManager());
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! SystemManager is not initialized!"));
    keyed->initialize(inner.get());

    Probe inside;
    inside.setViewObject(inner->children().front());
    // With a view, the manager is found through the application that holds it. A component without
    // a view falls back to the main one.
    EXPECT_EQ(inside.systemManager(), keyed.get());
    EXPECT_EQ(Probe().systemManager(), &outer);

    inside.initialize(&outer);
    // The first explicit manager wins over both the place in the tree and a later call, which only
    // warns.
    inside.initialize(keyed.get());
    EXPECT_EQ(inside.systemManager(), &outer);
    EXPECT_THAT(takeTraces(), hasLineWith("is already initialized with systemManager:[SystemManager instanceKey:null"));

    keyed->destroy();
    EXPECT_FALSE(inner->parent());
    EXPECT_EQ(SystemManager::getInstance(), &outer);
}

struct Purse : Object {
    int chips = 1;
};

/// Ends the application from its own button, and still uses its model on the way out.
class QuittingScreen : public SimpleComponent {
    void assignView() override {
        _purse = systemManager()->modelManager()->getModel<Purse>("purse");
        subscriptions.add(bind(_button, "button").clickSignal(), [this] { systemManager()->destroy(); });
    }
    // Uses the model through a plain pointer, so the teardown must release the views before the
    // models.
    void unassignView() override { --_purse->chips; }

    Button _button;
    Purse* _purse = nullptr;
};

TEST_F(ApplicationTest, ATeardownFromATapLeavesNothingBehind) {
    // Taken before the application starts, so that the count at the end covers its own listeners
    // too.
    const auto listenersBefore = SignalBase::liveListenerCount();
    SystemManager& system = startApplication();
    system.modelManager()->registerModel("purse", std::make_shared<Purse>());
    system.screenManager()->registerScreen<QuittingScreen>("quit", "Page");
    const auto button = system.screenManager()->show("quit")->child("button");
    system.audioManager()->playSound("ding");
    // Weak pointers watch without keeping anything alive. The local variable holds the button
    // itself, so its parent is watched instead.
    const std::weak_ptr<const void> everything[] = {
        system.weak_from_this(), system.application()->weak_from_this(), button->parent()->weak_from_this(),
        system.modelManager()->modelList().front(), system.popupManager()->createAndRegisterPopup(createClip("Page"))};

    // The tap destroys the system, so the reference to it must not be used from here on.
    t.tap(*button);
    for (const auto& object : everything)
        EXPECT_TRUE(object.expired());
    EXPECT_TRUE(t.audio.playbacks.front()->isStopped);
    EXPECT_TRUE(t.stage().children().empty());
    EXPECT_EQ(SignalBase::liveListenerCount(), listenersBefore);
    EXPECT_FALSE(t.runtime().nextWake());
}

} // namespace
} // namespace brelvan
