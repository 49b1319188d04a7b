/*
 * Lays out text in a field of 100 by 60 and checks what a recording painter receives: the strings,
 * baselines, font sizes and masks. With characters 10 wide and 20 high, ten fit on a line and
 * three lines in the box, so the expected numbers can be worked out by hand. Setters change the
 * field, and painting or asking for a measure shows the layout that follows from them. Scrolling,
 * auto-sizing and repainting are checked on the same field.
 */
#include "platform/text/TextFieldFixture.h"

namespace brelvan {
namespace {

using Fit = TextFormat::Fit;

class TextFieldTest : public TextFieldFixture {
protected:
    void setFit(Fit fit) { field->setFormat({.font = {.size = 20}, .fit = fit, .minSize = 10}); }

    // Ends each number with a break. The last break opens no further line: ten numbers give 10 - 3
    // + 1 = 8 as the last scroll position.
    void appendNumberedLines(int count) {
        for (int number = 1; number <= count; ++number)
            field->appendHtmlText(std::to_string(number) + "<br/>");
    }
};

TEST_F(TextFieldTest, WrapsAtBlanksAndHyphensAndElseInsideTheWord) {
    wrap();
    const std::pair<std::string, Strings> cases[] = {
        {"one two three", {"one two", "three"}},
        {"0123456789   next", {"0123456789", "next"}},
        {"the buy-in -5", {"the buy-in", "-5"}},
        {"large buy-ins", {"large buy-", "ins"}},
        {"a 0123456789abc", {"a", "0123456789", "abc"}},
        {"ééééééééée\u0301z", {"ééééééééé", "e\u0301z"}},
        {"a <b>bold one</b>!", {"a ", "bold", "one", "!"}},
    };
    for (const auto& [markup, lines] : cases) {
        field->setHtmlText(markup);
        EXPECT_EQ(painted().strings(), lines) << markup;
    }

    // Each line takes at least one character even when none fits; otherwise the wrapping could not
    // advance.
    field->setWidth(0);
    field->setText("abc");
    EXPECT_EQ(field->lineCount(), 3);
}

TEST_F(TextFieldTest, RunsShareABaselineAndLinesAreAligned) {
    field->setFormat(
        {.font = {.size = 20}, .align = TextFormat::Align::Right, .verticalAlign = TextFormat::VerticalAlign::Middle});
    // On a single line the break shows as a blank, while text() keeps it. The runs are 20 wide
    // each, so right alignment starts them at 100 - 40 = 60 and at 80. The larger run sets the
    // line's height, and both share its baseline.
    field->setHtmlText("a\n<font size='40' color='#ff0000'><b>b</b></font>");

    const auto texts = painted().texts;
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, "a ");
    EXPECT_EQ(texts[0].baseline, (Point{60, 40}));
    EXPECT_EQ(texts[1].baseline, (Point{80, 40}));
    EXPECT_EQ(texts[1].font.weight, Font::BOLD);
    EXPECT_EQ(texts[1].color, Color::fromRgb(0xFF0000));
    EXPECT_EQ(field->text(), "a\nb");
}

// Sixteen characters need 20 * 100 / 160 = 12.5. Twenty-one would need less than the minimum of
// 10, so at size 10, where twenty fit, nineteen and the ellipsis remain. A blank before the
// ellipsis is dropped. textWidth() still tells the width at full size.
TEST_F(TextFieldTest, TooLongALineShrinksAndThenEndsInAnEllipsis) {
    struct Case {
        Fit fit;
        std::string text;
        std::string shown;
        double size;
    };
    for (const Case& each : {
             Case{Fit::Shrink, "0123456789", "0123456789", 20},
             Case{Fit::Shrink, "0123456789abcdef", "0123456789abcdef", 12.5},
             Case{Fit::Shrink, "0123456789abcdefghijk", "0123456789abcdefghi…", 10},
             Case{Fit::Ellipsis, "01234567 9a", "01234567…", 20},
         }) {
        setFit(each.fit);
        field->setText(each.text);
        const auto text = painted().texts.at(0);
        EXPECT_EQ(text.text, each.shown);
        EXPECT_EQ(text.font.size, each.size) << each.text;
        EXPECT_EQ(field->textWidth(), 10.0 * static_cast<double>(each.text.size()));
    }

    // The fit is still Ellipsis from the last case. The ellipsis takes the style of the run it
    // cuts, and the runs after it are not painted.
    field->setHtmlText("01234<b>56789</b>ab<i>cd</i>");
    EXPECT_EQ(painted().strings(), (Strings{"01234", "5678…"}));
}

// Four lines in a height of 60 leave 15 for each, hence the size of 15. Cut text does not scroll,
// so maxScrollV() stays 1.
TEST_F(TextFieldTest, TooManyLinesShrinkOrEndInAnEllipsis) {
    wrap();
    field->setText("first line second one third line fourth");
    setFit(Fit::Ellipsis);
    EXPECT_EQ(painted().strings(), (Strings{"first line", "second one", "third lin…"}));
    EXPECT_EQ(field->maxScrollV(), 1);

    setFit(Fit::Shrink);
    EXPECT_EQ(painted().strings(), (Strings{"first line", "second one", "third line", "fourth"}));
    EXPECT_EQ(painted().texts.at(0).font.size, 15);
}

TEST_F(TextFieldTest, AWideLineThatScrollsIsCutAtTheBox) {
    field->setText("0123456789abc");
    field->setScrollH(1000);

    // The text is 130 wide in a box of 100, which limits the scrolling to 30.
    EXPECT_EQ(field->scrollH(), 30);
    EXPECT_EQ(painted().texts.at(0).baseline.x, -30);
    EXPECT_EQ(painted().texts.at(0).mask, field->globalBounds());
}

// Positions count from 1 and are clamped, and only a real change is announced: 99 becomes 8, and
// the second 8 is silent. The wheel goes up two lines to 6, four lines of text allow at most 2,
// and -5 becomes 1.
TEST_F(TextFieldTest, ScrollsByLinesAndDrawsOnlyThoseInView) {
    wrap();
    appendNumberedLines(10);
    std::vector<int> announced;
    subscriptions.add(field->scrollSignal(), [&] { announced.push_back(field->scrollV()); });
    EXPECT_EQ(field->maxScrollV(), 8);

    field->setScrollV(99);
    field->setScrollV(8);
    EXPECT_EQ(painted().strings(), (Strings{"8", "9", "10"}));

    runtime.wheel(*field, 2);
    field->setText("a\nb\nc\nd");
    field->setScrollV(-5);
    EXPECT_THAT(announced, testing::ElementsAre(8, 6, 2, 1));
}

TEST_F(TextFieldTest, FollowsAFingerBeyondItsEdgeButNotOneThatStartedElsewhere) {
    wrap();
    appendNumberedLines(20);
    field->setY(200);

    // Moving by 105 passes five whole lines of 20, from 1 to 6, and ends outside the field, which
    // is 60 high. The second drag starts below the field and crosses it without effect.
    runtime.drag(*field, {0, -105});
    EXPECT_EQ(field->scrollV(), 6);
    runtime.drag(Point{50, 300}, {0, -105});
    EXPECT_EQ(field->scrollV(), 6);
}

TEST_F(TextFieldTest, AppendingLaysOutLikeSettingTheWholeText) {
    wrap();
    field->setHeight(500);
    const auto whole = std::make_shared<TextField>();
    whole->setFormat(field->format());
    whole->setMultiline(true);
    whole->setWordWrap(true);

    std::string markup;
    // The pieces end inside a word, at a break and before a larger font, where laying out just the
    // added part could differ from laying out the whole.
    for (const char* piece : {"", "<br>", "one two", "s three", "<br><br>", "<font size='30'>big</font>\n", "end"}) {
        field->appendHtmlText(piece);
        whole->setHtmlText(markup += piece);
        EXPECT_EQ(field->textHeight(), whole->textHeight()) << markup;
        EXPECT_EQ(field->textWidth(), whole->textWidth()) << markup;
    }
    EXPECT_EQ(painted().strings(), (Strings{"one twos", "three", "big", "end"}));
}

// Text 40 wide is centred at 30 and right-aligned at 60 within the width of 100 that was set, not
// within the shrunken box. With word wrap the width stays and only the height grows.
TEST_F(TextFieldTest, AutoSizeKeepsItsAnchor) {
    field->setText("abcd");
    field->setAutoSize(TextField::AutoSize::Center);
    EXPECT_EQ(field->localBounds(), (Rect{30, 0, 40, 20}));
    EXPECT_EQ(painted().texts.at(0).baseline.x, 30);

    field->setAutoSize(TextField::AutoSize::Right);
    EXPECT_EQ(field->localBounds(), (Rect{60, 0, 40, 20}));

    wrap();
    field->setText("a\nb\nc\nd\ne");
    EXPECT_EQ(field->localBounds(), (Rect{0, 0, 100, 100}));
}

TEST_F(TextFieldTest, SettingTheSameTextOrFormatRepaintsNothing) {
    field->setText("same");
    // Painting clears the request left by the first setText(), so that what follows is judged
    // alone.
    painted();
    field->setText("same");
    field->setFormat(TextFormat(field->format()));
    EXPECT_FALSE(runtime.stage().needsPainting());
}

// Uses no fixture, since the fixture would create a runtime. The setters must put off measuring,
// and width() can answer from the size that was set.
TEST(TextField, MeasuresNothingUntilAsked) {
    ASSERT_FALSE(Runtime::exists()) << "without a runtime, any measuring is fatal";
    const auto field = std::make_shared<TextField>();
    field->setFormat({.fit = Fit::Shrink});
    field->setMultiline(true);
    field->setHtmlText("<b>a</b>");
    field->appendText("b");
    field->setSize(30, 40);
    EXPECT_EQ(field->width(), 30);
}

} // namespace
} // namespace brelvan
