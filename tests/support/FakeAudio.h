/*
 * Stands in for the audio device: playing a sound makes no noise but adds a playback with its
 * name, volume and count to a list, which a test can inspect or empty.
 */
#pragma once

#include "platform/device/Audio.h"

#include <vector>

namespace brelvan {

struct FakePlayback : Playback {
    void stop() override { isStopped = true; }
    void setVolume(double newVolume) override { volume = newVolume; }

    std::string name;
    double volume = 1;
    int playCount = 1;
    bool isStopped = false;
};

/// Keeps a record of what was played.
class FakeAudio : public Audio {
public:
    std::shared_ptr<Playback> play(const Sound& sound, double volume, int playCount) override {
        // The list and the caller share the playback, so later stops and volume changes show up
        // here.
        const auto& playback = playbacks.emplace_back(std::make_shared<FakePlayback>());
        playback->name = sound.name;
        playback->volume = volume;
        playback->playCount = playCount;
        return playback;
    }

    /// The names of the sounds played since the last call.
    std::vector<std::string> takeNames() {
        std::vector<std::string> names;
        for (const auto& playback : playbacks)
            names.push_back(playback->name);
        // Playbacks that a caller still holds live on after this.
        playbacks.clear();
        return names;
    }

    std::vector<std::shared_ptr<FakePlayback>> playbacks;
};

} // namespace brelvan
