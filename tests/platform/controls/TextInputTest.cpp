/*
 * Taps a text field near its edge, types into it and checks that it gets the keys and shows its
 * focus stroke until the focus is taken away.
 */
#include "platform/controls/TextInput.h"

#include "support/RecordingPainter.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

TEST(TextInput, ATapEvenOnItsPaddingLightsItUpAndBringsItTheKeys) {
    constexpr Color GOLD = Color::fromRgb(0xFFD700);
    TestRuntime runtime({.assets = {}});
    const auto input = std::make_shared<TextInput>(
        TextInput::Look{.width = 200, .height = 44, .box = BoxStyle::solid(Color::fromRgb(0)), .focusStroke = GOLD});
    runtime.stage().addChild(input);
    // Paints the stage anew on each call, so it shows the stroke of that moment.
    const auto stroke = [&] { return RecordingPainter(runtime.stage()).boxes.at(0).style.stroke; };
    std::string sent;
    Subscriptions subscriptions;
    subscriptions.add(input->keyUpSignal(), [&] { sent = input->text(); });

    runtime.tap(Point{2, 22});
    runtime.type("hello");
    // Enter sends a key signal but adds nothing to the text.
    runtime.key(KeyCode::ENTER);
    EXPECT_EQ(sent, "hello");
    EXPECT_EQ(stroke(), GOLD);

    runtime.stage().setFocus(nullptr);
    EXPECT_NE(stroke(), GOLD);
}

} // namespace
} // namespace brelvan
