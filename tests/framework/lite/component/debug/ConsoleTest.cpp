/*
 * Tests the on-screen console, which shows the logger's lines in a text field on the stage. A key
 * opens and closes it, and the wheel scrolls it within the ends of its text.
 */
#include "framework/lite/component/debug/Console.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/utils/log/Logger.h"

namespace brelvan {
namespace {

class ConsoleTest : public FrameworkTest {
protected:
    std::shared_ptr<TextField> topmostField() { return t.stage().children().back()->as<TextField>(); }
};

TEST_F(ConsoleTest, TheKeyShowsAllLinesNewestFirstAboveEverything) {
    // Logged before the console exists, yet it must turn up in its text.
    Logger::log_data("early");
    Logger::showConsole();
    Console::initialize(&t.stage());
    const auto field = topmostField();
    EXPECT_FALSE(field->visible());

    t.showClip("<clip/>");
    t.key(KeyCode::BACK_QUOTE);
    Logger::log_data("late", 2);
    // Opening lifts the field above the clip that was added after it.
    EXPECT_EQ(topmostField(), field);
    EXPECT_EQ(field->text(), "late 2\nearly\n");
    t.key(KeyCode::ENTER);
    EXPECT_TRUE(field->visible());
    t.key(KeyCode::BACK_QUOTE);
    EXPECT_FALSE(field->visible());

    t.stage().resize(500, 600);
    EXPECT_EQ(field->width(), 500);
    // One console exists already, and a second is refused.
    EXPECT_THROW(Console(), std::logic_error);
}

TEST_F(ConsoleTest, TheWheelScrollsOnlyALongTextAndOnlyToItsEnds) {
    Console::initialize(&t.stage());
    const auto yAfterWheel = [this](int delta) {
        t.input().wheel({5, 5}, delta);
        return topmostField()->y();
    };
    Logger::showConsole();
    EXPECT_EQ(yAfterWheel(-3), 0);

    for (int line = 0; line < 70; ++line)
        Logger::log_data(line);
    // One wheel step moves the text by 10 pixels.
    EXPECT_EQ(yAfterWheel(-3), -30);
    // The scroll stops where the text's end meets the bottom of the view, at 500.
    EXPECT_EQ(yAfterWheel(-1000), 500 - topmostField()->height());
    EXPECT_EQ(yAfterWheel(1000), 0);
    Logger::hideConsole();
    // A hidden console ignores the wheel; otherwise this would be -30.
    EXPECT_EQ(yAfterWheel(-3), 0);
}

} // namespace
} // namespace brelvan
