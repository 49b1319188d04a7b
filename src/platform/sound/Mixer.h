#pragma once

#include "platform/device/Audio.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brelvan {

/// Adds up the playing sounds into one mono stream, so that the device needs only one.
class Mixer : public Audio {
public:
    /// A sound that cannot be read is silent.
    std::shared_ptr<Playback> play(const Sound& sound, double volume, int playCount) override;

    /// The next samples of the stream.
    void fill(std::span<std::int16_t> samples, int sampleRate);
    bool isSilent() const { return _voices.empty(); }
    void stopAll() { _voices.clear(); }

private:
    class Voice;

    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace brelvan
