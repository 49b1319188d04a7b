/*
 * Builds components from XML descriptions and checks the class, the attributes, the view and the
 * children of what comes out. An element picks its class by its name, its type or a class
 * attribute, is merged with a template or an included model, and is then bound to a view found,
 * created or shared within that of its parent. Whole applications take the same path: the
 * description is embedded under a fixed name and read when the system starts. Faults in a
 * description show as a null component or a traced line, so many tests check both. The templates
 * and class names live in one manager per test and are kept between calls.
 */
#include "framework/lite/managers/ComponentManager.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/component/ApplicationComponent.h"
#include "framework/lite/component/button/CheckBox.h"
#include "framework/lite/component/input/Slider.h"
#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/utils/TextForm.h"
#include "framework/lite/utils/reflection/ClassName.h"

namespace brelvan {
namespace {

class ComponentManagerTest : public FrameworkTest {
protected:
    // Without a view the component is built unbound, which is enough to check classes and
    // attributes.
    std::shared_ptr<SimpleComponent> create(const std::string& text, const std::shared_ptr<DisplayObject>& view = {}) {
        return components.createComponent(Xml::parse(text), view);
    }

    void embed(const char* name, std::string_view text) {
        system.resourceManager()->registerEmbeddedModel(name, AssetFile{name, text});
    }

    void start(std::string_view description) {
        // The description must be embedded before start(), which looks it up under this name.
        embed("application", description);
        system.start();
    }

    SystemManager& system = startApplication();
    ComponentManager& components = *system.componentManager();
};

TEST_F(ComponentManagerTest, EveryListedClassIsMadeByItsName) {
    int count = 0;
    for (const std::string& name :
         words("SimpleComponent UIComponent ApplicationComponent StateAnimation Button CheckBox RadioButton Screens "
               "StackContainer ScrollBar ProgressBar TimedProgressBar UserImage UserPanel Drag Slider Message "
               "MovieMessage Screen")) {
        const auto component = create("<" + name + "/>", createClip("Page"));
        ASSERT_EQ(getClassName(component), name);
        // None of the elements has an id, so each gets the next number, starting at "comp_0".
        EXPECT_EQ(component->id, "comp_" + std::to_string(count++));
    }
}

TEST_F(ComponentManagerTest, TheMoreSpecificClassMustExtendTheOther) {
    const std::string package = "corvale.framework.lite.component::";
    const struct {
        std::string description, made, line;
    } cases[] = {
        {"<Button type='CheckBox'/>", "CheckBox", "[Comp-Create] componentClass: [class CheckBox]"},
        {"<any componentClass='{" + package + "Slider}'/>", "Slider", "byCompClss: [class Slider]"},
        {"<Button componentClass='" + package + "CheckBox'/>", "Button", "WARNING! There is no component class"},
        {"<CheckBox type='Button'/>", "null", "ERROR! For xml element"},
        {"<Button type='CheckBox' componentClass='{" + package + "Button}'/>", "null", "ERROR! For custom component"},
        {"<any componentClass='{::Page}'/>", "null", "[class Page]"},
        {"<Console/>", "null", "ERROR! Cannot create [class Console]"},
    };
    for (const auto& [description, made, line] : cases) {
        EXPECT_EQ(getClassName(create(description)), made) << description;
        EXPECT_THAT(takeTraces(), hasLineWith(line));
    }
    EXPECT_FALSE(create("<Container/>"));

    // A name can be registered anew. The trace shows both classes, and later elements with that
    // name get the new one.
    components.registerComponentByName("Button", package + "Slider");
    EXPECT_THAT(takeTraces(), hasLineWith("! new_value: [class Slider]  prev_value: [class Button]"));
    EXPECT_EQ(getClassName(create("<Button/>")), "Slider");
}

TEST_F(ComponentManagerTest, AnElementOverridesItsTemplate) {
    const std::string description = R"(
        <UIComponent id="root">
            <templates><Slider templateId="bet" minValue="{step}" maxValue="50" stepValue="{step}" railName=""/></templates>
            <any templateId="bet" id="id" step="5" maxValue="90" viewClass="no class" isShown="true"/>
        </UIComponent>)";
    const auto root = create(description);
    ASSERT_EQ(root->children.size(), 1U);
    const auto& slider = dynamic_cast<const Slider&>(*root->children[0]);
    // The empty railName in the template does not count, so the default "rail" remains.
    EXPECT_EQ(lineOf(slider.minValue(), slider.maxValue(), slider.stepValue, slider.railName), "5 90 5 rail");
    EXPECT_EQ(root->id, "root");

    // Templates outlast the description that brought them, so building the same one again meets
    // "bet" a second time and warns.
    create(description);
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! Template with templateId: bet"));
}

TEST_F(ComponentManagerTest, ChildrenFindReplaceAddOrShareViews) {
    const auto view = t.showClip("<clip><group name='a'/><group name='b' x='9'/><group name='c'/></clip>");
    const auto root = create(R"(
        <SimpleComponent>
            <UIComponent viewName="a" viewClassName="Missing" viewClass="{::Page}" visible="false"/>
            <UIComponent viewName="b" viewClassName="Page"/>
            <UIComponent viewClass="{::Page}"/>
            <UIComponent/>
        </SimpleComponent>)",
                             view);
    const auto viewOf = [&root](int index) { return root->children.at(index)->viewObject(); };
    // The first two views stand where "a" and "b" stood. The third element names no child, so its
    // new view goes to the end, after "c".
    EXPECT_EQ(view->children(), (std::vector{viewOf(0), viewOf(1), view->childByName("c"), viewOf(2)}));
    EXPECT_FALSE(view->childByName("a")->visible());
    // The empty group "b" has been replaced by a Page, which has a button, and the new view goes
    // by the old name.
    EXPECT_TRUE(root->child("b.button"));
    EXPECT_EQ(root->children[2]->viewClassName, "Page");
    // An element that gives neither a name nor a class shares the view of its parent.
    EXPECT_EQ(viewOf(3), view);
}

TEST_F(ComponentManagerTest, TheScreenManagerTakesOverTheDeclaredScreens) {
    ScreenManager& screens = *system.screenManager();
    screens.registerScreen("own", "Page");
    // This stack belongs to the manager itself. It is shown first so that the handover has
    // something to replace.
    screens.show("own");
    start(R"(
        <ApplicationComponent>
            <templates><Screen templateId="help" viewClassName="Page"/></templates>
            <Screens id="screens" defaultId="data"><Screen id="data" viewClassName="Page"/></Screens>
        </ApplicationComponent>)");
    EXPECT_EQ(screens.currentScreen()->id, "data");
    // The declared screens replace the earlier stack together with its screens and its container.
    EXPECT_FALSE(screens.show("own"));
    EXPECT_FALSE(system.application()->childByName("screensContainer_auto"));

    // "help" exists only as a template and is built when it is shown. Going back to "data" drops
    // it again, so one child remains.
    ASSERT_TRUE(screens.show("help"));
    EXPECT_TRUE(screens.currentScreen()->viewObject()->isShown());
    EXPECT_TRUE(screens.show("data"));
    EXPECT_EQ(components.applicationComponent()->screens->children.size(), 1U);

    // A weak pointer, so that the check does not itself keep the declared screens alive.
    const std::weak_ptr declared = components.applicationComponent()->screens;
    system.destroy();
    t.settle();
    EXPECT_TRUE(declared.expired());
}

TEST_F(ComponentManagerTest, WithoutADescriptionTheOwnStackStays) {
    subscriptions.add(system.applicationCreationCompleteSignal(),
                      [this](const ApplicationComponent* built) { events.push_back(textForm(built)); });
    system.screenManager()->registerScreen("own", "Page");
    system.start();
    // A view that arrives after the start must not announce the completion a second time.
    system.resourceManager()->registerEmbeddedView({{"late", CLIPS}});
    t.settle();
    // The signal is sent even when nothing was built, so a listener has to expect a null
    // component.
    EXPECT_EQ(takeEvents(), Events{"null"});
    EXPECT_THAT(takeTraces(), hasLineWith("WARNING! ApplicationComponent wasn't created!"));
    EXPECT_TRUE(system.screenManager()->show("own"));
}

TEST_F(ComponentManagerTest, ATemplateMayBeUsedInsideItselfButNotIncludeItself) {
    const auto root = create(R"(
        <UIComponent>
            <templates>
                <UIComponent templateId="box"/>
                <UIComponent templateId="hen"><UIComponent><any templateId="egg"/></UIComponent></UIComponent>
                <UIComponent templateId="egg"><any templateId="hen"/></UIComponent>
            </templates>
            <any templateId="hen"/>
            <any templateId="box"><any templateId="box"/></any>
        </UIComponent>)");
    // "hen" holds "egg" and "egg" holds "hen", which would go on for ever, so that element is left
    // out. A "box" placed in a "box" is nested by the element and not by the template, so it ends
    // after one child.
    EXPECT_THAT(takeTraces(), hasLineWith("ERROR! Template with templateId: hen includes itself!"));
    ASSERT_EQ(root->children.size(), 1U);
    EXPECT_EQ(root->children[0]->children.size(), 1U);
}

TEST_F(ComponentManagerTest, DescriptionsThatWouldNeverEndAreAnError) {
    components.isLog = false;
    // Each copy includes the model twice more, so the tree would double at every level without
    // end.
    embed("tree", "<m><UIComponent include='tree'/><UIComponent include='tree'/></m>");
    std::string templates;
    std::string attributes = "a40='x'";
    // Both texts are finite but double at each of 40 steps. For i = 3 the attribute reads
    // a3='{a4}{a4}', so a0 would be 2^40 characters long, and the templates would make a similar
    // number of components. The nesting is only about 40 deep, so a limit on depth alone would not
    // be enough.
    for (int i = 0; i < 40; ++i) {
        const auto numbered = [i](std::string_view text) {
            return replaceAll(replaceAll(text, "#", textForm(i)), "+", textForm(i + 1));
        };
        templates += numbered("<UIComponent templateId='#'><any templateId='+'/><any templateId='+'/></UIComponent>");
        attributes += numbered(" a#='{a+}{a+}'");
    }
    for (const std::string& description :
         Events{"<UIComponent include='tree'/>", "<UIComponent " + attributes + "/>",
                "<UIComponent templateId='0'><templates>" + templates + "</templates></UIComponent>"}) {
        EXPECT_FALSE(create(description));
        EXPECT_THAT(takeTraces(), hasLineWith("ERROR! The description is too big or nested too deeply"));
    }

    // Here the model includes itself through its default screen, so the repetition arises while
    // screens are being shown.
    embed("mirror", "<m defaultId='inner'><Screens id='inner' include='mirror'/></m>");
    create("<Screens include='mirror'/>", std::make_shared<Sprite>());
    EXPECT_THAT(takeTraces(), hasLineWith("ERROR! The description is too big or nested too deeply"));
    // The limit applies to one description: after the failures above an ordinary element is still
    // built.
    EXPECT_TRUE(create("<Button/>"));
}

TEST_F(ComponentManagerTest, ADescriptionMayTakeTheApplicationOffTheStage) {
    // The Message names no view and shares that of the application. Binding hides it, which takes
    // the application off the stage and ends the system while the description is still being
    // built, so no application component is left behind.
    start("<ApplicationComponent><Message/><Screens id='screens' defaultId='a'><Screen id='a'/></Screens>"
          "</ApplicationComponent>");
    EXPECT_FALSE(SystemManager::getInstance());
    EXPECT_FALSE(components.applicationComponent());
}

} // namespace
} // namespace brelvan
