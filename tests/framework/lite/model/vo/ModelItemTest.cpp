/*
 * Checks how an item stores its properties, which names it accepts and when it announces a change.
 * The fixture logs the current properties at each announcement, so a log entry shows both the
 * moment and the content.
 */
#include "framework/lite/model/vo/ModelItem.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/utils/ObjectUtil.h"

namespace brelvan {
namespace {

class ModelItemTest : public FrameworkTest {
protected:
    ModelItemTest() {
        // Connected before the values are set, so the setup itself is logged as the first event.
        subscriptions.add(item.changeSignal(), [this] { events.push_back(current()); });
        item.setValueObject(
            Value::record({{"id", "gold"}, {"initialProperties", Value::record({{"a", 1}, {"b", "x"}})}}));
    }

    std::string current() const { return ObjectUtil::toString(item.valueObject()["currentProperties"]); }

    ModelItem item;
};

TEST_F(ModelItemTest, SilentChangesAreAnnouncedOnceAndStrangeNamesRefused) {
    EXPECT_EQ(takeEvents(), Events{"{a:1 b:x}"});
    // An equal value is no change and "c" is not a permitted name, so the flush has nothing to
    // announce.
    item.setPropertySilently("a", 1);
    item.setPropertySilently("c", 3);
    item.flush();
    EXPECT_EQ(takeEvents(), Events());
    EXPECT_THAT(takeTraces(), hasLineWith("[ModelItem id:gold] name:c permittedPropertyNames:a,b"));

    item.isPermitAnyPropertyName = true;
    item.setPropertySilently("a", 2);
    item.setPropertySilently("c", 3);
    item.flush();
    item.flush();
    item.setProperty("a", 2);
    item.reset();
    // Two silent changes share one announcement. The last entry comes from the reset, which puts a
    // back to 1 but leaves c, unknown to the initial properties, at 3.
    EXPECT_EQ(takeEvents(), (Events{"{a:2 b:x c:3}", "{a:2 b:x c:3}", "{a:1 b:x c:3}"}));
}

TEST_F(ModelItemTest, OnlySharedNamesAreCopiedToAndFromAnObject) {
    takeEvents();
    const Value other = Value::record({{"a", 5}, {"z", 6}});
    // Takes over a, ignores z, and leaves nothing for the flush to announce.
    item.setUpBy(*other.object());
    item.flush();
    EXPECT_EQ(current(), "{a:5 b:x}");
    EXPECT_EQ(takeEvents(), Events());

    item.reset();
    // Writes a back as 1 and does not add b, which the target lacks.
    item.applyOn(*other.object());
    EXPECT_EQ(ObjectUtil::toString(other), "{a:1 z:6}");
}

} // namespace
} // namespace brelvan
