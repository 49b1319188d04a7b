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

} // namespace
} // namespace brelvan
