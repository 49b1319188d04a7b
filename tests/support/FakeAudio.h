#pragma once

#include "platform/device/Audio.h"

#include <vector>

namespace brelvan {

struct FakePlayback : Playback {
    void stop() override { isStopped = true; }
    void setVolume(double newVolume) override { volume = newVolume; }

    std::string name;
    double volume = 1;
    bool isLooping = false;
    bool isStopped = false;
};

/// Keeps a record of what was played.
class FakeAudio : public Audio {
public:
    std::shared_ptr<Playback> play(const Sound& sound, double volume, bool isLooping) override {
        const auto& playback = playbacks.emplace_back(std::make_shared<FakePlayback>());
        playback->name = sound.name;
        playback->volume = volume;
        playback->isLooping = isLooping;
        return playback;
    }

    /// The names of the sounds played since the last call.
    std::vector<std::string> takeNames() {
        std::vector<std::string> names;
        for (const auto& playback : playbacks)
            names.push_back(playback->name);
        playbacks.clear();
        return names;
    }

    std::vector<std::shared_ptr<FakePlayback>> playbacks;
};

} // namespace brelvan
