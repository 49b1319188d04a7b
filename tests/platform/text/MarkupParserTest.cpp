/*
 * Feeds short markup strings to MarkupParser::append and compares the resulting RichText, as plain
 * text or as a printed list of styled spans. The inputs stand in tables of markup and expectation,
 * and a mismatch prints its markup. Appending twice to one text shows what carries over between
 * calls.
 */
#include "platform/text/MarkupParser.h"

#include "platform/core/Numbers.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <sstream>

namespace brelvan {
namespace {

RichText parsed(std::string_view markup) {
    RichText text;
    MarkupParser::append(text, markup, 10);
    return text;
}

/// Each span of the first paragraph as "[style|text]".
std::string described(const RichText& text) {
    const RichText::Paragraph& paragraph = text.paragraphs().at(0);
    std::ostringstream out;
    std::size_t begin = 0;
    // A span holds just its end offset, so its begin is carried over from the span before.
    for (const auto& [end, style] : paragraph.spans) {
        out << '[' << (style.isBold ? "b" : "") << (style.isItalic ? "i" : "") << (style.isUnderlined ? "u" : "");
        if (style.size)
            out << numberText(*style.size);
        if (style.color)
            out << '#' << std::hex << style.color->argb;
        out << '|' << paragraph.text.substr(begin, end - begin) << ']';
        begin = end;
    }
    return out.str();
}

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// What cannot be read as a tag or entity stays as text, such as "<3" or a tag cut off by the end.
// Entities are decoded once, so "&amp;amp;" gives "&amp;".
TEST(MarkupParser, ReadsTheText) {
    for (const auto& [markup, text] : Cases{
             {"a<br>b<BR/>c<br />d\r\ne\rf", "a\nb\nc\nd\ne\nf"},
             {"a<p>b</p><p align='center'>c</p>", "a\nb\nc\n"},
             {"&lt;b&gt; &amp;amp; &quot;&apos; &#65;&#x20AC;&nbsp;", "<b> &amp; \"' A€\u00A0"},
             {"<a href='file:///etc/passwd'>x</a><img src='y.png'><!-- z --><?php ?>", "x"},
             {"1 < 2 > 0 <3 <<b>a <b", "1 < 2 > 0 <3 <a <b"},
             {"R&D &unknown; &#; &#xZ; &#99999999999; &", "R&D &unknown; &#; &#xZ; &#99999999999; &"},
             {"&#xD800;&#x110000;&#0;\x01\t", "\uFFFD\uFFFD "},
             {"a\xFF<b>\xC3</b>z", "a\uFFFD\uFFFDz"},
         })
        EXPECT_EQ(parsed(markup).plainText(), text) << markup;
}

// A closing tag ends its own style even out of order, so closing the bold leaves the italics on.
// Signed sizes count from the enclosing size, 20 + 2 = 22, or from the base, 10 - 2 = 8. Results
// are held between 6 and 127.
TEST(MarkupParser, ReadsTheStyles) {
    for (const auto& [markup, spans] : Cases{
             {"<b><font color='#FF8000'>Ann</font></b>: hi", "[b#ffff8000|Ann][|: hi]"},
             {"<B>a<i>b</B>c<u>d</i></u>e", "[b|a][bi|b][i|c][iu|d][|e]"},
             {"<font size=20 COLOR = \"#0f0\">a<font size='+2'>b</font>c</font>d",
              "[20#ff00ff00|a][22#ff00ff00|b][20#ff00ff00|c][|d]"},
             {"<font size='-2'>a</font><font size='1e9'>b</font><font size='0'>c</font>", "[8|a][127|b][6|c]"},
             {"<font color='#FF00003'>a</font>", "[#fff00003|a]"},
             {"<font color='red' size='big' face>a</font><font color='>b", "[|ab]"},
             {"</b></font></font><b/>a<b>b", "[|a][b|b]"},
         })
        EXPECT_EQ(described(parsed(markup)), spans) << markup;
}

TEST(MarkupParser, OpenTagsDoNotReachIntoTheNextAppend) {
    RichText text = parsed("<b><font size='90'>a");
    MarkupParser::append(text, "b", 10);
    EXPECT_EQ(described(text), "[b90|a][|b]");
}

TEST(MarkupParser, EscapedTextReadsBackAsItWas) {
    // Holds an entity as literal text: unless its ampersand is escaped too, it would read back as
    // a bare "&".
    const std::string text = "<font size='99'>\"A&amp;B\"</font><br>";
    EXPECT_EQ(parsed(escapedMarkup(text)), RichText(text));
}

} // namespace
} // namespace brelvan
