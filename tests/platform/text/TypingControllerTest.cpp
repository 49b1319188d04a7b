/*
 * Sends keys, typed text, taps and drags through the runtime to a focused input field and checks
 * its text, caret, selection and clipboard. The fixture's constructor gives the field the focus
 * and counts its change signals, so each test can type at once. Programmatic changes go through
 * setText() and are expected to bypass both the count and the typing rules. The field is the
 * shared fixture's, so a caret position is the number of characters before it times 10, less any
 * scrolling.
 */
#include "platform/display/InputRouter.h"
#include "platform/text/TextFieldFixture.h"

namespace brelvan {
namespace {

class TypingTest : public TextFieldFixture {
protected:
    TypingTest() {
        field->setInput(true);
        subscriptions.add(field->changeSignal(), [this] { ++changes; });
        runtime.stage().setFocus(field);
    }

    void control(int keyCode) { runtime.input().keyDown({.keyCode = keyCode, .isControlDown = true}); }
    void shift(int keyCode) { runtime.input().keyDown({.keyCode = keyCode, .isShiftDown = true}); }
    // Looks for a box in the text's colour, which is how the caret is painted.
    bool isCaretLit() { return !painted().boxesOf(field->format().color).empty(); }

    int changes = 0;
};

// Deleting at the end, Enter on a single line and moving the caret change no text and so are not
// told. "<a" arrives as one change and as plain text; with "c", Delete and Backspace that makes
// four.
TEST_F(TypingTest, EditsAtTheCaretAndTellsOnlyOfThePlayersChanges) {
    field->setText("bd");
    runtime.key(KeyCode::DELETE);
    runtime.key(KeyCode::ENTER);
    runtime.key(KeyCode::LEFT);
    EXPECT_EQ(changes, 0);

    runtime.type("c");
    runtime.key(KeyCode::HOME);
    runtime.type("<a");
    runtime.key(KeyCode::DELETE);
    runtime.key(KeyCode::END);
    runtime.key(KeyCode::BACKSPACE);
    EXPECT_EQ(field->text(), "<ac");
    EXPECT_EQ(changes, 4);
}

// Backspace removes one copy, Left steps over the other and Delete removes that. Stopping at a
// code point inside the sequence would leave part of it behind.
TEST_F(TypingTest, ErasesWholeCharacters) {
    for (const std::string character : {"é", "e\u0301", "👍🏽", "👩\u200D💻", "❤\uFE0F"}) {
        field->setText("a" + character + character);
        runtime.key(KeyCode::BACKSPACE);
        runtime.key(KeyCode::LEFT);
        runtime.key(KeyCode::DELETE);
        EXPECT_EQ(field->text(), "a") << character;
    }
}

TEST_F(TypingTest, TapsPlaceTheCaretAndDragsAndDoubleTapsSelect) {
    field->setText("abcdef");
    // The caret goes to the nearest gap between characters: 16 is closer to 20 than to 10, so it
    // lands behind "ab".
    runtime.tap(Point{16, 10});
    runtime.type("_");
    EXPECT_EQ(field->text(), "ab_cdef");

    // Lets time pass so that the next press does not count as a double tap with the last one.
    runtime.advance(1000);
    runtime.drag(Point{41, 10}, {200, 0});
    runtime.type("!");
    EXPECT_EQ(field->text(), "ab_c!");

    runtime.tap(*field);
    runtime.tap(*field);
    runtime.type("x");
    EXPECT_EQ(field->text(), "x");
}

TEST_F(TypingTest, CutsCopiesAndPastesOnOneLine) {
    field->setText("abcd");
    shift(KeyCode::LEFT);
    shift(KeyCode::LEFT);
    EXPECT_EQ(painted().boxes.at(0).rect, (Rect{20, 0, 20, 20}));
    control('X');
    EXPECT_EQ(runtime.system.clipboard, "cd");

    // The length is given because the zero inside would otherwise end the string. Pasted on one
    // line, the break becomes a single blank, the zero is dropped and the invalid byte is
    // replaced.
    runtime.system.clipboard = std::string("1\r\n2\0\xFF", 6);
    control('V');
    control('A');
    control('C');
    EXPECT_EQ(runtime.system.clipboard, "ab1 2\uFFFD");
}

TEST_F(TypingTest, RulesLimitTheTypingButNotTheProgram) {
    // The last hyphen has no range to form and stands for itself.
    field->setRestrict("0-9é-");
    field->setMaxChars(4);
    runtime.type("a1é-b23");
    EXPECT_EQ(field->text(), "1é-2");

    field->setText("$1,000");
    runtime.type("5");
    control('A');
    // Nothing of "x" is allowed, so the selection must survive; the next typing replaces it and is
    // cut to four characters.
    runtime.type("x");
    EXPECT_EQ(field->text(), "$1,000");
    runtime.type("56789");
    EXPECT_EQ(field->text(), "5678");
}

TEST_F(TypingTest, APasswordIsNeitherShownNorCopied) {
    field->setPassword(true);
    runtime.type("aéc");
    runtime.tap(Point{21, 10});
    runtime.type("b");
    // The caret is measured on the bullets, one for each character: three of them make 30,
    // although "é" takes two bytes.
    EXPECT_EQ(field->caretBounds()->x, 30);
    control('A');
    control('X');

    EXPECT_EQ(field->text(), "aébc");
    EXPECT_EQ(field->displayedText(), "••••");
    EXPECT_EQ(painted().strings(), Strings{"••••"});
    EXPECT_EQ(runtime.system.clipboard, "");
}

TEST_F(TypingTest, ACompositionShowsButCountsOnlyOnceFinished) {
    field->setPlaceholder("Say hello");
    EXPECT_EQ(painted().strings(), Strings{"Say hello"});

    // The first argument is finished text, the second the composition still open. The open part is
    // shown and hides the placeholder, but enters text() only when finished, or when the focus
    // leaves.
    runtime.input().type("", "n");
    runtime.input().type("", "ni");
    EXPECT_EQ(painted().strings(), Strings{"ni"});
    EXPECT_EQ(changes, 0);

    runtime.input().type("你", "hao");
    EXPECT_EQ(field->text(), "你");
    runtime.stage().setFocus(nullptr);
    EXPECT_EQ(field->text(), "你hao");
}

TEST_F(TypingTest, ScrollsToKeepTheCaretInView) {
    runtime.type("0123456789abc");
    EXPECT_EQ(field->scrollH(), 30);
    EXPECT_EQ(field->caretBounds()->right(), 100);
    runtime.key(KeyCode::HOME);
    EXPECT_EQ(field->scrollH(), 0);

    wrap();
    field->setText("one\ntwo\nthree");
    // Adds a fourth, empty line, so the view moves to 2. Going up three lines and then to the end
    // puts the caret behind "one", from where Down keeps the column and reaches the end of "two".
    runtime.key(KeyCode::ENTER);
    EXPECT_EQ(field->scrollV(), 2);
    for (int count = 0; count < 3; ++count)
        runtime.key(KeyCode::UP);
    runtime.key(KeyCode::END);
    runtime.key(KeyCode::DOWN);
    runtime.type("!");
    EXPECT_EQ(painted().strings(), (Strings{"one", "two!", "three"}));
}

TEST_F(TypingTest, TheCaretBlinksOnlyWhileFocusedAndShown) {
    EXPECT_TRUE(isCaretLit());
    runtime.advance(600);
    EXPECT_FALSE(isCaretLit());
    runtime.type("a");
    EXPECT_TRUE(isCaretLit());

    runtime.stage().setFocus(nullptr);
    runtime.settle();
    EXPECT_FALSE(isCaretLit());
    // Neither an unfocused nor a hidden field may leave a blink timer behind, since that would
    // keep waking the runtime.
    EXPECT_FALSE(runtime.runtime().nextWake());

    runtime.stage().setFocus(field);
    field->setVisible(false);
    runtime.advance(600);
    EXPECT_FALSE(runtime.runtime().nextWake());
}

TEST_F(TypingTest, AListenerMayRewriteOrDropTheField) {
    // Runs after the counter subscribed in the constructor, so changes is already 2 at the second
    // typing. setText() must not raise the signal, or this listener would call itself without end.
    subscriptions.add(field->changeSignal(), [this] {
        field->setText(field->text() + "0");
        // The exchange gives up the test's own reference while the signal is still being sent, and
        // the temporary keeps the field alive for removeFromParent().
        if (changes == 2)
            std::exchange(field, nullptr)->removeFromParent();
    });
    runtime.type("1");
    EXPECT_EQ(field->text(), "10");
    EXPECT_EQ(field->caretBounds()->x, 20);
    runtime.type("2");
    EXPECT_EQ(field, nullptr);
}

} // namespace
} // namespace brelvan
