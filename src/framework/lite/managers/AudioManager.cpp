/*
 * Starts and stops playbacks, and keeps the volume of the running ones in step with the switches.
 * Sounds and music are two groups of the same type, each holding its playbacks by channel and
 * name; `play` fills that table after stopping what the key held before. A change of a switch or
 * volume stores the value, dispatches its own signal and then goes through `applyRealVolumes` to
 * the playbacks.
 */
#include "framework/lite/managers/AudioManager.h"

#include "framework/lite/managers/ResourceManager.h"
#include "framework/lite/managers/SystemManager.h"
#include "framework/lite/utils/DictionaryUtil.h"
#include "framework/lite/utils/MathUtil.h"
#include "platform/device/Device.h"

namespace brelvan {

namespace {

// A loop is a long but finite run: a track of 60 seconds lasts 60000 seconds, or over 16 hours.
constexpr int LOOP_PLAY_COUNT = 1000;

} // namespace

std::shared_ptr<Playback> AudioManager::playSound(std::string_view name, std::string_view channel) {
    return isAudible(_sound) || isPlaySoundOnTurnedOff ? play(_sound, name, channel, false) : nullptr;
}

std::shared_ptr<Playback> AudioManager::playMusic(std::string_view name, std::string_view channel, bool isLoop) {
    // While that flag is set, music started when switched off runs at volume 0, so that switching
    // it on later makes it heard in mid-track.
    return isAudible(_music) || isPlayMusicOnTurnedOff ? play(_music, name, channel, isLoop) : nullptr;
}

std::shared_ptr<Playback> AudioManager::stopSound(std::string_view name, std::string_view channel) {
    return _sound.stop(name, channel);
}

std::shared_ptr<Playback> AudioManager::stopMusic(std::string_view name, std::string_view channel) {
    return _music.stop(name, channel);
}

void AudioManager::stopAllSound() {
    _sound.stopAll();
}

void AudioManager::stopAllMusic() {
    _music.stopAll();
}

void AudioManager::stopAll() {
    stopAllSound();
    stopAllMusic();
}

void AudioManager::setOn(Control& control, bool isOn) {
    if (control.isOn == isOn)
        return;
    control.isOn = isOn;
    control.onChangeSignal.dispatch(isOn);
    applyRealVolumes(control);
}

void AudioManager::setVolume(Control& control, double volume) {
    // Clamped before the comparison, so that 1.5 on a volume already at 1 changes nothing and
    // signals nothing.
    volume = MathUtil::clamp(volume, 0, 1);
    if (control.volume == volume)
        return;
    control.volume = volume;
    control.volumeChangeSignal.dispatch(volume);
    applyRealVolumes(control);
}

void AudioManager::applyRealVolumes(const Control& changed) {
    for (Group* group : {&_sound, &_music}) {
        // A change of the master reaches both groups, other changes only their own: with the
        // master at 0.5, sounds at 0.4 play at 0.2.
        if (&changed != &_master && &changed != group)
            continue;
        const double volume = realVolume(*group);
        group->forEachPlayback([volume](Playback& playback) { playback.setVolume(volume); });
        group->realVolumeChangeSignal.dispatch(volume);
    }
}

std::shared_ptr<Playback> AudioManager::play(Group& group, std::string_view name, std::string_view channel,
                                             bool isLoop) {
    // Without this the earlier playback would run on with no entry left to stop it or set its
    // volume.
    group.stop(name, channel);
    const auto asset = isInitialized() ? systemManager()->resourceManager()->getView(name) : nullptr;
    if (!asset || !asset->sound())
        return nullptr;
    auto playback = device().audio.play(*asset->sound(), realVolume(group), isLoop ? LOOP_PLAY_COUNT : 1);
    DictionaryUtil::setToComplexDictionary(group.playbacks, std::string(channel), std::string(name), playback);
    return playback;
}

void AudioManager::Group::forEachPlayback(const std::function<void(Playback&)>& action) const {
    for (const auto& channel : playbacks) {
        for (const auto& [name, playback] : channel.second) {
            if (playback)
                action(*playback);
        }
    }
}

std::shared_ptr<Playback> AudioManager::Group::stop(std::string_view name, std::string_view channel) {
    auto playback = DictionaryUtil::getFromComplexDictionary(playbacks, std::string(channel), std::string(name));
    if (playback) {
        playback->stop();
        DictionaryUtil::setToComplexDictionary(playbacks, std::string(channel), std::string(name), nullptr);
    }
    return playback;
}

void AudioManager::Group::stopAll() {
    forEachPlayback(&Playback::stop);
    playbacks.clear();
}

} // namespace brelvan
