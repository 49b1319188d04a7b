/*
 * Follows screens through showing, switching and keeping, with attention to switches asked for
 * from inside a switch. ToldScreen reports each step of its life to the fixture, which logs it
 * and, if switchOn has an entry for that step, shows another screen on the spot. The expected logs
 * thus fix the order of binding and unbinding. The last test turns to Screens, a stack that shows
 * a default child and replaces its current one.
 */
#include "framework/lite/managers/ScreenManager.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/component/button/Button.h"
#include "framework/lite/component/screen/Screen.h"
#include "framework/lite/component/screen/Screens.h"

namespace brelvan {
namespace {

/// Tells of every step of its life as "<step> <id>".
class ToldScreen : public SimpleComponent {
public:
    explicit ToldScreen(std::function<void(const std::string&)> tell) : _tell(std::move(tell)) {}

private:
    void assignView() override {
        // The switch happens inside the first call. The second then uses the screen's own members,
        // so the log proves that the screen outlives its replacement until the handler returns.
        subscriptions.add(bind(_button, "button").clickSignal(), [this] {
            _tell("tap " + id);
            _tell("survived " + id);
        });
        // Tells whether the view was already on stage when it was bound; the tests expect that it
        // was.
        _tell((displayObject()->stage() ? "bind " : "bind off stage ") + id);
    }
    void unassignView() override { _tell("unbind " + id); }

    std::function<void(const std::string&)> _tell;
    Button _button;
};

class ScreenManagerTest : public FrameworkTest {
protected:
    ScreenManagerTest() {
        for (const char* id : {"a", "b", "c"}) {
            screens.registerScreen(id, "Page", [this] {
                return std::make_shared<ToldScreen>([this](const std::string& event) { onEvent(event); });
            });
        }
    }
    // Torn down here, while switchOn still exists, because an unbinding told during the teardown
    // ends up in onEvent.
    ~ScreenManagerTest() override { system.destroy(); }

    void onEvent(const std::string& event) {
        events.push_back(event);
        // Extracting removes the entry before the switch starts, so the same step told again
        // during the nested switch cannot set off another one.
        if (const auto next = switchOn.extract(event))
            screens.show(next.mapped());
    }

    // The screens' container is the application's first child, so this counts the views in it,
    // kept ones included.
    std::size_t shownViews() { return system.application()->children().front()->as<Sprite>()->children().size(); }

    SystemManager& system = startApplication();
    ScreenManager& screens = *system.screenManager();
    /// The screen to ask for, once, from inside an event.
    std::map<std::string, std::string> switchOn;
};

TEST_F(ScreenManagerTest, ATapMaySwitchAwayFromItsOwnScreen) {
    SimpleComponent* first = screens.show("a");
    EXPECT_EQ(screens.show("a"), first);
    EXPECT_FALSE(screens.show("unknown"));
    const std::weak_ptr<DisplayObject> view = first->displayObject();

    switchOn["tap a"] = "b";
    t.tap(*first->child("button"));
    // The new screen is bound before the old one is unbound, and all of that happens within the
    // tap.
    EXPECT_EQ(events, (Events{"bind a", "tap a", "bind b", "unbind a", "survived a"}));
    EXPECT_TRUE(view.expired());
    EXPECT_EQ(screens.currentScreen()->id, "b");
}

TEST_F(ScreenManagerTest, TheOuterOfTwoSwitchesWins) {
    // In each case show("b") runs while "a" is current, and the inner request comes at the named
    // moment. In the first, "c" is bound and pushes out "a", then the outer call goes on and
    // unbinds "c" in favour of "b". Asking for "b" while it is being bound, or for "a" while it is
    // being unbound, adds no step.
    const std::tuple<std::string, std::string, Events> cases[] = {
        {"bind b", "c", {"bind b", "bind c", "unbind a", "unbind c"}},
        {"bind b", "b", {"bind b", "unbind a"}},
        {"unbind a", "c", {"bind b", "unbind a", "bind c", "unbind c"}},
        {"unbind a", "a", {"bind b", "unbind a"}},
    };
    for (const auto& [moment, inner, expected] : cases) {
        screens.show("a");
        events.clear();
        switchOn[moment] = inner;
        screens.show("b");
        EXPECT_EQ(events, expected);
        EXPECT_EQ(screens.currentScreen()->id, "b");
        EXPECT_EQ(shownViews(), 1U);
    }
}

TEST_F(ScreenManagerTest, APreviousScreenOrItsViewCanBeKept) {
    SimpleComponent* kept = screens.show("a");
    // Keeping the screen disables it and takes it off the stage without unbinding it, so the same
    // object returns later with no second "bind a".
    screens.show("b", true);
    EXPECT_FALSE(kept->enabled() || kept->displayObject()->stage());
    EXPECT_EQ(screens.show("a"), kept);
    EXPECT_TRUE(kept->enabled() && kept->displayObject()->stage());

    // Here the view is kept instead of the screen: "a" is unbound, but its view stays in the
    // container beside that of "c", which makes two.
    screens.show("c", false, true);
    EXPECT_EQ(shownViews(), 2U);
    EXPECT_EQ(events, (Events{"bind a", "bind b", "unbind b", "bind c", "unbind a"}));
}

TEST_F(ScreenManagerTest, MisuseGivesAnEmptyScreenOrAWarning) {
    screens.show("a");
    screens.registerScreen("blank", "NoSuchAsset");
    // An unknown asset still gives a screen, merely without a view, and the previous view is
    // removed all the same.
    EXPECT_FALSE(screens.show("blank")->viewObject());
    EXPECT_EQ(shownViews(), 0U);

    EXPECT_FALSE(ScreenManager().show("a"));
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! ScreenManager is not initialized!"));
}

TEST_F(ScreenManagerTest, AStackShowsItsDefaultAndAReplacementOfItsCurrentChild) {
    Screens stack;
    stack.defaultId = "home";
    stack.registerChild("home", AssetClass::plainContainer(), componentFactory<Screen>());
    record(stack.showSignal(), "show");
    record(stack.hideSignal(), "hide");
    // Receiving a view is what makes the stack show its default child.
    stack.setViewObject(std::make_shared<Sprite>());
    const auto old = stack.getChild("home");

    const auto replacement = std::make_shared<SimpleComponent>();
    replacement->id = "home";
    replacement->setViewObject(createClip("Page"));
    // The newcomer has the id of the current child, so it is shown at once in its place. The old
    // one leaves the stack's sprite but keeps its own view.
    stack.addChild(replacement);
    EXPECT_EQ(stack.current(), replacement.get());
    EXPECT_THAT(stack.sprite()->children(), testing::ElementsAre(replacement->viewObject()));
    EXPECT_TRUE(old->viewObject());

    // Taking the stack's view away also clears the current child and the view of that child.
    stack.setViewObject(nullptr);
    EXPECT_FALSE(stack.current() || replacement->viewObject());
    EXPECT_EQ(events, (Events{"show", "show", "hide"}));
}

} // namespace
} // namespace brelvan
