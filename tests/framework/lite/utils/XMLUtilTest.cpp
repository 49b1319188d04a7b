/*
 * The tests check the parser's limits, four ways of combining two elements, and the references
 * between attributes. The combining functions return a result and leave both inputs as they were,
 * which lets one test reuse the same pair; resolving references changes the element in place.
 */
#include "framework/lite/utils/XMLUtil.h"

#include "platform/core/Strings.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

// Single quotes keep the expected texts free of escapes.
std::string textOf(const Xml& xml) {
    return replaceAll(xml.toString(), "\"", "'");
}

TEST(XMLUtilTest, ParsingRefusesWhatIsMalformedOrTooDeep) {
    const auto nested = [](int depth) {
        return join(std::vector<std::string>(depth, "<a>"), "") + join(std::vector<std::string>(depth, "</a>"), "");
    };
    // The deepest nesting allowed still parses, with a declaration, a comment and line breaks
    // around the root.
    EXPECT_TRUE(Xml::parse("<?xml version='1.0'?>\n<!-- note -->\n" + nested(Xml::MAX_DEPTH) + "\n"));
    // The last text is nested 100,000 deep and must end in an error message like the others, not
    // in an exhausted stack.
    for (const std::string& text :
         std::vector<std::string>{"", "text", "<a>", "<a/><b/>", "<a/>tail", "<a x='1' x='2'/>", nested(100'000)}) {
        std::string error;
        EXPECT_FALSE(Xml::parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
}

TEST(XMLUtilTest, TheMergesDifferInWhoseAttributesWin) {
    const Xml target = Xml::parse("<t a='1' b='2'><c id='k' x='1'/></t>");
    const Xml source = Xml::parse("<s b='3' c='4'><c id='k' x='2' y='2'/></s>");
    // The source wins in mergedXML and the target in includedXML, both down to the children. The
    // next, mergedAttributes, fills in the root's attributes only, and appendedXML adds nothing
    // because a child with id k is already there.
    EXPECT_EQ(textOf(XMLUtil::mergedXML(target, source)), "<t a='1' b='3' c='4'><c id='k' x='2' y='2'/></t>");
    EXPECT_EQ(textOf(XMLUtil::includedXML(target, source)), "<t a='1' b='2' c='4'><c id='k' x='1' y='2'/></t>");
    EXPECT_EQ(textOf(XMLUtil::mergedAttributes(target, source)), "<t a='1' b='2' c='4'><c id='k' x='1'/></t>");
    EXPECT_EQ(textOf(XMLUtil::appendedXML(target, source)), "<t a='1' b='2'><c id='k' x='1'/></t>");
    EXPECT_EQ(textOf(XMLUtil::mergedXML({}, source)), textOf(source));
    EXPECT_FALSE(XMLUtil::mergedXML({}, {}));
}

TEST(XMLUtilTest, ChildrenPairByIdOrByName) {
    // An id decides before the name, so z with id k merges into a. Without ids, the name must
    // match and the attributes must not conflict: v='2' does not join v='1', but a bare g joins
    // the g that has no id. The order of attributes does not matter, an empty id equals none, and
    // the target's own text is kept.
    const struct {
        std::string target, source, merged;
    } cases[] = {
        {"<a id='k'/><b/>", "<z id='n'/><z id='k' v='1'/>", "<a id='k' v='1'/><b/><z id='n'/>"},
        {"<g id='k'/><g v='1'/>", "<g><x/></g><g><y/></g>", "<g id='k'/><g v='1'><x/><y/></g>"},
        {"<a v='1'/>", "<a v='2'/>", "<a v='1'/><a v='2'/>"},
        {"<a v='1' w='2'/>", "<a w='2' v='1'/>", "<a v='1' w='2'/>"},
        {"<a id=''/>", "<b/>", "<a id=''/>"},
        {"mine<a/>", "theirs", "mine<a/>"},
        {"<a/>", "theirs", "<a/>theirs"},
    };
    for (const auto& [target, source, merged] : cases) {
        const Xml result = XMLUtil::mergedXML(Xml::parse("<r>" + target + "</r>"), Xml::parse("<r>" + source + "</r>"));
        EXPECT_EQ(textOf(result), "<r>" + merged + "</r>");
    }
}

TEST(XMLUtilTest, ReferencesResolveFromLeftToRightAndCyclesStay) {
    // Resolving stops at the first reference that cannot be resolved, so "{w}-{h}" becomes
    // "10-{h}" while "{h}-{w}" stays whole. In the last row a leads to b and back to a, so {a}
    // remains after the 10.
    const std::pair<std::string, std::string> cases[] = {
        {"v='{a} {w}' a='size {w}'", "size 10 10"},
        {"v='{w}-{h}'", "10-{h}"},
        {"v='{h}-{w}'", "{h}-{w}"},
        {"v='{w'", "{w"},
        {"v='x{v}'", "x{v}"},
        {"v='{w}{a}' a='{b}' b='-{a}'", "10{a}"},
    };
    for (const auto& [attributes, resolved] : cases) {
        const Xml element = Xml::parse("<e w='10' " + attributes + "/>");
        XMLUtil::resolveAttributesBinding(element);
        EXPECT_EQ(element.attribute("v"), resolved);
    }
}

} // namespace
} // namespace brelvan
