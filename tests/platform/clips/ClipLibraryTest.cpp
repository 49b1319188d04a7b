/*
 * Checks how clip definitions in XML become display objects: first that the built-in ones load,
 * then how parameters, repeats, expressions and styles are worked out, and last what is refused.
 * Refusals go through errorOf(), which builds a library from a fragment and returns the message,
 * so a test can check both the place and the reason. Drawings are checked on loading or, if the
 * library is told so, at the first painting.
 */
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "support/RecordingPainter.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::HasSubstr;

std::string errorOf(const std::string& definitions) {
    try {
        ClipLibrary::fromPackage("test.xml", "<clips>" + definitions + "</clips>");
    } catch (const ClipError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ClipLibrary, EveryFrameOfEveryClipOfTheGameLoads) {
    TestRuntime world;
    // Unlike the runtime's own, this library reads the drawings too.
    const ClipLibrary library(builtInAssets());
    for (const std::string& name : library.clipNames()) {
        const auto clip = library.create(name);
        // Frames count from 1, and the last one is included.
        for (int frame = 1; frame <= clip->totalFrames(); ++frame)
            clip->gotoAndStop(frame);
    }
    EXPECT_TRUE(library.hasClip("PushButton"));
    EXPECT_EQ(library.create("NoSuchClip"), nullptr);
}

TEST(ClipLibrary, ParametersRepeatsAndStylesAreWorkedOut) {
    TestRuntime world;
    const auto clip = world.makeClip(R"xml(
        <color name="fade" value="#f00 #0000ff80"/>
        <style name="plain" size="20" color="#123456"/>
        <style name="loud" base="plain" weight="bold"/>
        <clip name="Tag">
          <param name="width" default="10"/>
          <param name="caption" default="w{width}"/>
          <rect name="box" width="{width}" height="1" fill="fade"/>
          <text name="tf" style="loud" text="{caption}"/>
        </clip>
        <clip>
          <include clip="Tag" width="7"/>
          <repeat index="i" from="1" vars="size words" in="4 All in; 5 Fold; 6 Call;">
            <let name="half" value="{size / 2}"/>
            <place if="{words != 'Fold'}" name="tag{i}" clip="Tag" caption="{words}"
                   width="{i > 1 ? max(half, 1) : -(1 - 2 * 3) + 10 * sin(90)}"/>
          </repeat>
        </clip>)xml");
    const auto part = [&](const std::string& tag, const std::string& name) {
        // An empty tag means the outer clip, which holds the parts of the included Tag directly.
        return (tag.empty() ? clip : clip->childByName(tag)->as<MovieClip>())->childByName(name);
    };

    // The include sets only the width, so the default caption "w{width}" is worked out with 7.
    EXPECT_EQ(part("", "tf")->as<TextField>()->text(), "w7");
    EXPECT_EQ(part("tag1", "tf")->as<TextField>()->text(), "All in");
    // In the first round the width is -(1 - 2 * 3) + 10 * sin(90) = 5 + 10, so the sine takes
    // degrees.
    EXPECT_EQ(part("tag1", "box")->width(), 15);
    // The third item has size 6, so half is 3 and max(3, 1) gives 3.
    EXPECT_EQ(part("tag3", "box")->width(), 3);
    // "Fold" is left out by its condition, but the index counts on, so "Call" is tag3.
    EXPECT_EQ(clip->childByName("tag2"), nullptr);

    const TextFormat format = part("", "tf")->as<TextField>()->format();
    // The bold weight is the style's own, while size and colour come from its base.
    EXPECT_EQ(format.font, (Font{.size = 20, .weight = Font::BOLD}));
    EXPECT_EQ(format.color, Color::fromRgb(0x123456));
    const BoxStyle style = part("", "box")->as<Shape>()->style();
    // The first colour of the pair is the top and the second the bottom. The short #f00 is opaque,
    // and the alpha that ends #0000ff80 moves to the front.
    EXPECT_EQ(style.top.argb, 0xFFFF0000);
    EXPECT_EQ(style.bottom.argb, 0x800000FF);
}

TEST(ClipLibrary, AMistakeIsReportedWithItsFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<rect width="1"></group>)", "mismatch"},
        {R"(<rect widht="1"/>)", "no attribute \"widht\""},
        {R"(<rect fill="mauve"/>)", "not a colour"},
        {R"(<rect x="{1 + nope}"/>)", "\"nope\" is not defined"},
        {R"(<rect x="{1 / 0}"/>)", "cannot be \"Infinity\""},
        {R"(<rect on="2"/>)", "no frame \"2\""},
        {R"(<rect mask="nobody"/>)", "no sibling"},
        {R"(<sprite/>)", "no element"},
        {R"(<text style="fancy"/>)", "no style"},
        {R"(<art src="../../etc/passwd"/>)", "no drawing"},
        {R"(<place clip="Other"/>)", "no clip"},
        {R"(<place clip="A" size="1"/>)", "no parameter \"size\""},
    };
    for (const auto& [child, problem] : cases) {
        const std::string error = errorOf("<clip name='A'>\n\n" + child + "\n</clip>");
        EXPECT_THAT(error, testing::AllOf(testing::StartsWith("test.xml:3: "), HasSubstr(problem)));
    }
}

TEST(ClipLibrary, DrawingsThatQtWouldMisdrawOrThatReachOutsideAreRefused) {
    for (const std::string content :
         {"<filter/>", "<clipPath/>", "<mask/>", "<pattern/>", "<symbol/>", "<svg/>", "<image href='/etc/passwd'/>",
          "<style/>", "<rect fill='rgba(0,0,0,.5)'/>", "<rect fill='#00000080'/>", "<g opacity='.5'/>",
          "<rect clip-path='url(#a)'/>", "<linearGradient id='a'/><linearGradient href='#a'/>", "<radialGradient/>",
          "<use href='other.svg#a'/>", "<g id='a'><use href='#a'/></g>"})
        EXPECT_THAT(errorOf("<clip name='A'><svg>" + content + "</svg></clip>"), HasSubstr("test.xml:1: ")) << content;
    // The counterpart to the refusals above: opacity is allowed on a single path, and a reference
    // may point to an element of the same drawing that does not contain it.
    EXPECT_EQ(errorOf("<clip name='A'><svg><path id='a' opacity='.5'/><use href='#a'/></svg></clip>"), "no error");
}

TEST(ClipLibrary, ADrawingCanWaitForItsFirstPaintingEvenPastTheEndOfItsLibrary) {
    TestRuntime world;
    const AssetFile file{"clips/a.xml", "<clips><clip name='A'><svg width='9' height='9'><mask/></svg></clip></clips>"};
    // The library is a temporary and is gone after this statement, so the clip must be able to
    // read its drawing without it.
    world.stage().addChild(ClipLibrary({file}, ClipLibrary::ArtReading::AtFirstPaint).create("A"));
    // The painter paints on construction, which is when the refused mask is noticed.
    EXPECT_THROW(RecordingPainter{world.stage()}, ClipError);
}

TEST(ClipLibrary, FilesThatWouldNeverEndAreRefused) {
    std::string doubling = "<clip name='C0'><rect/></clip>";
    for (int i = 1; i <= 40; ++i) {
        const std::string inner = "<place clip='C" + std::to_string(i - 1) + "'/>";
        // Each clip places the one before it twice, so C40 would hold 2^40 rectangles, over a
        // million million, from only 41 short definitions.
        doubling += "<clip name='C" + std::to_string(i) + "'>" + inner + inner + "</clip>";
    }
    EXPECT_THAT(errorOf(doubling), HasSubstr("too big"));
    // Neither loop is huge alone, but nested they make almost 10^12 rounds, so the limit has to
    // stop them on the way.
    EXPECT_THAT(errorOf("<clip name='A'><repeat to='999999'><repeat to='999999'/></repeat></clip>"),
                HasSubstr("too big"));
    EXPECT_THAT(errorOf("<clip name='A'><include clip='A'/></clip>"), HasSubstr("inside itself"));
    EXPECT_THAT(errorOf("<style name='s' base='s'/><clip name='A'><text style='s'/></clip>"),
                HasSubstr("inside itself"));
    // Nesting in an expression has a limit of its own, reported as an error before the parser's
    // recursion can use up the stack.
    EXPECT_THAT(errorOf("<clip name='A' frames='{" + std::string(100'000, '(') + "}'/>"), HasSubstr("too deep"));
}

} // namespace
} // namespace brelvan
