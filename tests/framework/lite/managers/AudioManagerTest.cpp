/*
 * Plays sounds and music through a fake output and reads back the volume of each playback. What is
 * heard is the product of the overall volume and that of the kind, or zero while audio is off.
 * Later changes to a switch or a volume also reach what is already playing, and are announced by
 * signals.
 */
#include "framework/lite/managers/AudioManager.h"

#include "framework/lite/FrameworkTest.h"
#include "framework/lite/utils/TextForm.h"

#include <cmath>

namespace brelvan {
namespace {

class AudioManagerTest : public FrameworkTest {
protected:
    /// The volume of each playback so far, or "stopped".
    Events heard() const {
        Events volumes;
        for (const auto& playback : t.audio.playbacks)
            volumes.push_back(playback->isStopped ? "stopped" : textForm(playback->volume));
        return volumes;
    }

    AudioManager& audio = *startApplication().audioManager();
};

TEST_F(AudioManagerTest, ASoundReplacesOnlyItselfOnItsOwnChannel) {
    audio.playSound("ding");
    audio.playSound("tune");
    // The same sound on another channel is a playback of its own, so the next "ding" stops the
    // first one and not this one.
    audio.playSound("ding", "other");
    const auto second = audio.playSound("ding");
    // Neither an unknown name nor "Page", which names a clip, gives a playback.
    EXPECT_FALSE(audio.playSound("unknown") || audio.playSound("Page"));
    EXPECT_EQ(heard(), (Events{"stopped", "1", "1", "1"}));

    EXPECT_EQ(audio.stopSound("ding"), second);
    EXPECT_FALSE(audio.stopSound("ding"));
    audio.playMusic("tune", "", true);
    // Stops the sounds on both channels but leaves the music running.
    audio.stopAllSound();
    EXPECT_EQ(heard(), (Events{"stopped", "stopped", "stopped", "stopped", "1"}));
    EXPECT_EQ(t.audio.playbacks.back()->playCount, 1000);
}

TEST_F(AudioManagerTest, SwitchesAndVolumesReachWhatIsPlaying) {
    audio.setAudioVolume(0.5);
    audio.setSoundVolume(0.5);
    audio.playSound("ding");
    audio.setAudioOn(false);
    // A sound started while audio is off is dropped, while music starts silently so that it can be
    // heard later.
    EXPECT_FALSE(audio.playSound("ding"));
    audio.playMusic("tune");
    EXPECT_EQ(heard(), (Events{"0", "0"}));

    audio.setAudioOn(true);
    // The sound is at 0.5 * 0.5 = 0.25 and the music at 0.5 * 1.
    EXPECT_EQ(heard(), (Events{"0.25", "0.5"}));
    audio.setSoundVolume(1.5);
    audio.setMusicVolume(NAN);
    // 1.5 is cut to 1, which gives 0.5 * 1 for the sound, and NAN counts as 0.
    EXPECT_EQ(heard(), (Events{"0.5", "0"}));
}

TEST_F(AudioManagerTest, AChangeIsAnnouncedToTheKindsItTouches) {
    record(audio.audioOnChangeSignal(), "audioOn");
    record(audio.musicVolumeChangeSignal(), "musicVolume");
    record(audio.realSoundVolumeChangeSignal(), "realSound");
    record(audio.realMusicVolumeChangeSignal(), "realMusic");
    audio.setAudioOn(true);
    // 7 is cut to 1, the value already set, so neither this call nor the one before it is
    // announced.
    audio.setMusicVolume(7);
    audio.setAudioOn(false);
    audio.setMusicVolume(0.5);
    EXPECT_EQ(events, (Events{"audioOn", "realSound", "realMusic", "musicVolume", "realMusic"}));
}

} // namespace
} // namespace brelvan
