#pragma once

#include "framework/lite/managers/BaseManager.h"
#include "platform/core/Signal.h"
#include "platform/device/Audio.h"

#include <map>

namespace brelvan {

/// Plays sounds and music by linkage name, each kind with its own switch and volume under a master switch and volume.
/// A change takes effect at once on what is playing. A channel is only a name: the same sound started again on the same
/// channel replaces its earlier playback.
class AudioManager : public BaseManager {
public:
    static constexpr char DEFAULT_CHANNEL[] = "";

    /// Whether to start, silently, what is switched off.
    bool isPlaySoundOnTurnedOff = false;
    bool isPlayMusicOnTurnedOff = true;

    bool audioOn() const { return _master.isOn; }
    bool soundOn() const { return _sound.isOn; }
    bool musicOn() const { return _music.isOn; }
    void setAudioOn(bool isOn) { setOn(_master, isOn); }
    void setSoundOn(bool isOn) { setOn(_sound, isOn); }
    void setMusicOn(bool isOn) { setOn(_music, isOn); }

    /// Volumes are held between 0 and 1.
    double audioVolume() const { return _master.volume; }
    double soundVolume() const { return _sound.volume; }
    double musicVolume() const { return _music.volume; }
    void setAudioVolume(double volume) { setVolume(_master, volume); }
    void setSoundVolume(double volume) { setVolume(_sound, volume); }
    void setMusicVolume(double volume) { setVolume(_music, volume); }

    /// What is heard, with the switches and the master volume applied.
    double realSoundVolume() const { return realVolume(_sound); }
    double realMusicVolume() const { return realVolume(_music); }

    Signal<bool>& audioOnChangeSignal() { return _master.onChangeSignal; }
    Signal<bool>& soundOnChangeSignal() { return _sound.onChangeSignal; }
    Signal<bool>& musicOnChangeSignal() { return _music.onChangeSignal; }
    Signal<double>& audioVolumeChangeSignal() { return _master.volumeChangeSignal; }
    Signal<double>& soundVolumeChangeSignal() { return _sound.volumeChangeSignal; }
    Signal<double>& musicVolumeChangeSignal() { return _music.volumeChangeSignal; }
    /// After every change of what goes into the real volume, also when that comes out the same.
    Signal<double>& realSoundVolumeChangeSignal() { return _sound.realVolumeChangeSignal; }
    Signal<double>& realMusicVolumeChangeSignal() { return _music.realVolumeChangeSignal; }

    /// Null when nothing was started: switched off, or no such sound.
    std::shared_ptr<Playback> playSound(std::string_view name, std::string_view channel = DEFAULT_CHANNEL);
    std::shared_ptr<Playback> playMusic(std::string_view name, std::string_view channel = DEFAULT_CHANNEL,
                                        bool isLoop = false);
    /// The playback that was stopped, if there was one.
    std::shared_ptr<Playback> stopSound(std::string_view name, std::string_view channel = DEFAULT_CHANNEL);
    std::shared_ptr<Playback> stopMusic(std::string_view name, std::string_view channel = DEFAULT_CHANNEL);
    void stopAllSound();
    void stopAllMusic();
    void stopAll();

protected:
    void onDestroy() override { stopAll(); }

private:
    struct Control {
        bool isOn = true;
        double volume = 1;
        Signal<bool> onChangeSignal;
        Signal<double> volumeChangeSignal;
    };

    /// The sounds, or the music.
    struct Group : Control {
        void forEachPlayback(const std::function<void(Playback&)>& action) const;
        std::shared_ptr<Playback> stop(std::string_view name, std::string_view channel);
        void stopAll();

        /// By channel, then by name.
        std::map<std::string, std::map<std::string, std::shared_ptr<Playback>>> playbacks;
        Signal<double> realVolumeChangeSignal;
    };

    bool isAudible(const Group& group) const { return _master.isOn && group.isOn; }
    double realVolume(const Group& group) const { return isAudible(group) ? _master.volume * group.volume : 0; }
    void setOn(Control& control, bool isOn);
    void setVolume(Control& control, double volume);
    void applyRealVolumes(const Control& changed);
    std::shared_ptr<Playback> play(Group& group, std::string_view name, std::string_view channel, bool isLoop);

    Control _master;
    Group _sound;
    Group _music;
};

} // namespace brelvan
