#include "sandbox/wire/Scrambler.h"

#include <gtest/gtest.h>

namespace brelvan::sandbox {
namespace {

// The weights are 194 and 196 for texts of even length and 96 for the others.
const Scrambler SCRAMBLER{"ab", "0"};

TEST(Scrambler, SendsBytesButReceivesSixteenBitUnits) {
    EXPECT_EQ(SCRAMBLER.scramble("A"), "!!");
    EXPECT_EQ(SCRAMBLER.unscramble("!!"), "A");

    EXPECT_EQ(SCRAMBLER.scramble("é"), "! -#");
    EXPECT_EQ(SCRAMBLER.unscramble(")$"), "é");
    EXPECT_EQ(SCRAMBLER.unscramble("?\u06E7$\u0714"), "\U0001F640");
    EXPECT_EQ(SCRAMBLER.unscramble("=\u06E2"), "\uFFFD") << "half a surrogate pair";
}

TEST(Scrambler, RefusesWhatNoClientWrites) {
    for (const char* wire : {"!", "A!", "\t!", "!\t", "!\xC3", "!\x80", "!\uFFFD", "!\U0001F600"})
        EXPECT_EQ(SCRAMBLER.unscramble(wire), std::nullopt) << wire;
}

} // namespace
} // namespace brelvan::sandbox
