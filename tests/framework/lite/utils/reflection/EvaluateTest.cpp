/*
 * The tests turn texts into values and ask classes about their ancestry. Expressions in braces are
 * looked up in a target value or in the class registry, which the fixture fills with a lamp, its
 * interface and a constant before each test.
 */
#include "framework/lite/utils/reflection/Evaluate.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/component/button/CheckBox.h"
#include "framework/lite/utils/reflection/ClassRegistry.h"
#include "framework/lite/utils/reflection/GetClass.h"

namespace brelvan {
namespace {

// The virtual destructor makes the type polymorphic, so it can be recognized at run time in an
// object of another type.
struct Glowing {
    virtual ~Glowing() = default;
};
struct Lamp : Button, Glowing {
    int watts = 0;
};
// Left unregistered on purpose: getClass() then answers with the nearest registered ancestor, the
// lamp.
struct UndefinedLamp : Lamp {};

class EvaluateTest : public FrameworkTest {
protected:
    // Members are initialized in this order, so the interface is defined before the class that
    // names it.
    const std::shared_ptr<Class> glowing = ClassRegistry::define<Glowing>("shop::Glowing");
    const std::shared_ptr<Class> lamp =
        ClassRegistry::define<Lamp, Glowing, Button>("shop.lights::Lamp", {{"watts", &Lamp::watts}}, {{"VOLTS", 230}});
    const std::shared_ptr<Class> button = getClass(std::make_shared<Button>());
};

TEST_F(EvaluateTest, TextsBecomeValues) {
    const Value target = Value::record({{"size", Value::record({{"width", 7}})}});
    // Numbers may have spaces around them, and spaces alone count as 0, but "NaN" stays a text.
    // Text outside the braces is dropped, and a missing opening brace is tolerated. Unknown names
    // give an absent value, and empty braces give the target itself.
    const std::pair<const char*, Value> cases[] = {
        {"", nullptr},
        {"null", nullptr},
        {"undefined", {}},
        {"false", false},
        {" 42 ", 42},
        {"0x10", 16},
        {"  ", 0},
        {"NaN", "NaN"},
        {"a{size.width}c", 7},
        {"size.width}", 7},
        {"{height}", {}},
        {"{}", target},
        {"{corvale.framework.lite.component::Button}", button},
        {"{shop.lights::Lamp.VOLTS}", 230},
        {"{shop.lights::Lamp.AMPS}", {}},
        {"{shop::Lamp}", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_TRUE(evaluate(text, target) == value) << text;
    // Commas make a list whose items keep their spaces, as " x" does. The inner braces are not
    // evaluated as a lookup of size, and that item is absent.
    EXPECT_TRUE(*evaluate("{1,true, x,{size}}", target).list() == (Value::List{1, true, " x", {}}));
    EXPECT_EQ(evaluate("{::Page}").as<AssetClass>()->name(), "Page");
}

TEST_F(EvaluateTest, ClassesKnowTheirAncestorsAndInterfaces) {
    const auto instance = std::make_shared<UndefinedLamp>();
    EXPECT_EQ(getClass(instance), lamp);
    EXPECT_TRUE(isClassOf(instance, glowing));
    EXPECT_TRUE(isClassOf(lamp, "corvale.framework.lite.component::SimpleComponent"));
    EXPECT_FALSE(isClassOf(button, lamp));
    // Either side may be a class or an instance, and the right one also a class name.
    EXPECT_FALSE(isClassOf(lamp, std::make_shared<CheckBox>()));
    EXPECT_FALSE(isClassOf(lamp, nullptr));

    // Texts are converted to the member's type, and a member of the button is reached through the
    // lamp.
    EXPECT_TRUE(instance->setMember("watts", "60") && instance->setMember("text", "On"));
    EXPECT_EQ(instance->watts, 60);
    EXPECT_EQ(instance->text(), "On");
}

} // namespace
} // namespace brelvan
