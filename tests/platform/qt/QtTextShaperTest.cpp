/*
 * Measures text with real fonts, to check which face supplies a sign and that widths are kept
 * apart by weight, family, size and text.
 */
#include "platform/qt/QtTextShaper.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

TEST(QtTextShaper, SuitSignsAreNotTakenFromTheEmojiFace) {
    QtTextShaper shaper;
    const Font font;
    // The emoji face is the only one whose signs are wider than the font is high.
    EXPECT_GT(shaper.advance("😀", font), font.size);
    for (const char* suit : {"♠", "♦", "♣"})
        EXPECT_LT(shaper.advance(suit, font), font.size) << suit;
}

TEST(QtTextShaper, RemembersWhatItMeasuredForEachFaceApart) {
    QtTextShaper shaper;
    const std::string text = "Full House, Kings over Queens";
    const Font regular;
    const Font bold{.weight = Font::BOLD};
    const Font plain{.family = "DejaVu Sans"};
    const Font large{.size = 2 * regular.size};

    const double first = shaper.advance(text, regular);
    EXPECT_GT(shaper.advance(text, bold), first);
    EXPECT_NE(shaper.advance(text, plain), first);
    EXPECT_DOUBLE_EQ(shaper.advance(text, large), 2 * first);
    EXPECT_LT(shaper.advance("Full House", regular), first);
    // Asked again after other fonts and a shorter text were measured, so a remembered width filed
    // under too little of the font or text would show up here.
    EXPECT_DOUBLE_EQ(shaper.advance(text, regular), first);
}

} // namespace
} // namespace brelvan
