#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brelvan {

/// A sound asset: its linkage name and the bytes of its WAV file, which live as long as its library.
struct Sound {
    std::string name;
    std::string_view wav;
};

/// One playing of a sound. It goes on when the handle is dropped, and never reports its end.
class Playback {
public:
    virtual ~Playback() = default;

    virtual void stop() = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the sound `playCount` times in a row.
    virtual std::shared_ptr<Playback> play(const Sound& sound, double volume, int playCount) = 0;
};

} // namespace brelvan
