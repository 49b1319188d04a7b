/*
 * Mixes sounds by pulling one sample at a time from every voice. `play` adds a voice, and `fill`
 * sums them and afterwards removes those that are over. A voice is over once it has no wave: after
 * its last play, when stopped through its handle, or from the start if its sound could not be
 * parsed. Nothing here locks, so calls must not overlap.
 */
#include "platform/sound/Mixer.h"

#include "platform/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brelvan {

class Mixer::Voice : public Playback {
public:
    Voice(const Sound& sound, int playCount) : _wave(Wave::parse(sound.wav)), _playsLeft(playCount) {}

    void stop() override { _wave.reset(); }
    // The comparison also turns NaN into silence.
    void setVolume(double volume) override { _volume = volume > 0 ? std::min(volume, 1.0) : 0; }

    bool isOver() const { return !_wave; }

    double nextSample(int sampleRate) {
        if (!_wave)
            return 0;
        const std::size_t frameCount = _wave->frameCount();
        const auto frame = static_cast<std::size_t>(_position);
        // Position 2.25 takes three quarters of frame 2 and one quarter of frame 3; the last frame
        // is blended with itself.
        const double sample = std::lerp(_wave->sample(frame), _wave->sample(std::min(frame + 1, frameCount - 1)),
                                        _position - std::floor(_position));

        _position += static_cast<double>(_wave->sampleRate()) / sampleRate;
        if (_position >= static_cast<double>(frameCount)) {
            // Keeping the overshoot holds a loop in time: 100.5 in a wave of 100 frames goes on at
            // 0.5. A play count of zero or less still plays once.
            _position = std::fmod(_position, frameCount);
            if (--_playsLeft <= 0)
                stop();
        }
        return sample * _volume;
    }

private:
    std::optional<Wave> _wave;
    int _playsLeft;
    double _volume = 1;
    /// In the wave's frames.
    double _position = 0;
};

std::shared_ptr<Playback> Mixer::play(const Sound& sound, double volume, int playCount) {
    const auto& voice = _voices.emplace_back(std::make_shared<Voice>(sound, playCount));
    voice->setVolume(volume);
    return voice;
}

void Mixer::fill(std::span<std::int16_t> samples, int sampleRate) {
    using Limits = std::numeric_limits<std::int16_t>;
    for (std::int16_t& sample : samples) {
        double sum = 0;
        for (const auto& voice : _voices)
            sum += voice->nextSample(sampleRate);
        sample = static_cast<std::int16_t>(std::clamp<double>(sum, Limits::min(), Limits::max()));
    }
    std::erase_if(_voices, [](const auto& voice) { return voice->isOver(); });
}

} // namespace brelvan
