/*
 * Plays small handmade waves through the mixer and compares the samples it fills in, covering
 * volume, resampling, repeats and damaged files.
 */
#include "platform/sound/Mixer.h"

#include "platform/clips/ClipLibrary.h"
#include "platform/sound/Wave.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr int RATE = 100;

/// Mono at RATE, with a chunk of odd length before the samples.
std::string waveOf(const std::vector<std::int16_t>& samples) {
    // The header spells out the rate as \x64, which is 100, and 200 bytes a second, so it has to
    // change along with RATE. The one-byte "note" chunk is followed by a padding zero that a
    // reader must skip to find "data".
    std::string file = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\xC8\0\0\0\2\0\x10\0note\1\0\0\0x\0data"s;
    // Only the lowest byte of the length is written, which limits a wave to 127 samples.
    file += static_cast<char>(samples.size() * 2) + "\0\0\0"s;
    for (const std::int16_t sample : samples)
        file += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
    return file;
}

std::vector<std::int16_t> take(Mixer& mixer, std::size_t count, int rate = RATE) {
    std::vector<std::int16_t> samples(count);
    mixer.fill(samples, rate);
    return samples;
}

TEST(Mixer, AddsSoundsAtTheirVolumesWithoutWrappingRound) {
    const std::string loud = waveOf({30000, -30000, 100});
    const std::string brief = waveOf({20000, 2000});
    Mixer mixer;
    mixer.play({"loud", loud}, 1, 1);
    mixer.play({"brief", brief}, 0.5, 1);

    // 30000 + 10000 is held at 32767, and -30000 + 1000 gives -29000; the shorter sound then adds
    // nothing.
    EXPECT_THAT(take(mixer, 4), ElementsAre(32767, -29000, 100, 0));
    EXPECT_TRUE(mixer.isSilent());
}

TEST(Mixer, ResamplesAndRepeatsUntilItsCountOrAStop) {
    const std::string ramp = waveOf({0, 100});
    Mixer mixer;
    mixer.play({"ramp", ramp}, 1, 2);
    // At twice the rate each sample spans two places: 0, the midpoint 50, 100, and 100 held at the
    // end, all played twice.
    EXPECT_THAT(take(mixer, 10, RATE * 2), ElementsAre(0, 50, 100, 100, 0, 50, 100, 100, 0, 0));
    EXPECT_TRUE(mixer.isSilent());

    const auto playback = mixer.play({"ramp", ramp}, 1, 2);
    EXPECT_THAT(take(mixer, 1), ElementsAre(0));
    playback->stop();
    EXPECT_THAT(take(mixer, 1), ElementsAre(0));
    EXPECT_TRUE(mixer.isSilent());
}

TEST(Mixer, AFileThatIsCutShortIsSilent) {
    const std::string file = waveOf({1000});
    for (std::size_t size = 0; size < file.size(); ++size) {
        const std::string cut = file.substr(0, size);
        Mixer mixer;
        mixer.play({"cut", cut}, 1, 2);
        EXPECT_THAT(take(mixer, 1), ElementsAre(0)) << size;
    }
}

TEST(Mixer, CanReadEverySoundOfTheGame) {
    // Works both ways: files outside "sounds/" must not parse as waves.
    for (const AssetFile& file : builtInAssets())
        EXPECT_EQ(Wave::parse(file.bytes).has_value(), file.path.starts_with("sounds/")) << file.path;
}

} // namespace
} // namespace brelvan
