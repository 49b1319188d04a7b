#pragma once

#include <optional>
#include <string_view>

namespace brelvan {

/// The samples of a WAV file, read in place: the file's bytes must outlive it.
class Wave {
public:
    /// Nothing for anything but 16-bit PCM with at least one frame.
    static std::optional<Wave> parse(std::string_view file);

    int sampleRate() const { return _sampleRate; }
    std::size_t frameCount() const;
    /// The mean of the frame's channels.
    double sample(std::size_t frame) const;

private:
    std::string_view _data;
    int _channelCount = 0;
    int _sampleRate = 0;
};

} // namespace brelvan
