/*
 * Finds the format and data chunks of a WAV file and reads samples straight from its bytes.
 * `parse` does all the checking, so `frameCount` can divide by the channel count and `sample` can
 * index without tests, as long as the frame is below `frameCount`.
 */
#include "platform/sound/Wave.h"

#include <algorithm>
#include <cstdint>

namespace brelvan {

namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_SIZE = 16;
constexpr std::size_t SAMPLE_SIZE = 2;
constexpr std::uint32_t PCM = 1;

std::uint32_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first, so the bytes 44 AC give 0xAC44, which is 44100.
    for (std::size_t index = size; index-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + index]);
    return value;
}

std::string_view findChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= CHUNK_HEADER_SIZE) {
        const std::size_t size = littleEndian(chunks, 4, 4);
        // If the stated size runs past the end, `substr` cuts it there, so a truncated file keeps
        // the samples it has.
        if (chunks.starts_with(name))
            return chunks.substr(CHUNK_HEADER_SIZE, size);
        // An odd chunk is followed by a padding byte: 5 bytes of content skip 8 + 5 + 1 = 14. The
        // minimum ends the search when a size exceeds what is left.
        chunks.remove_prefix(std::min(chunks.size(), CHUNK_HEADER_SIZE + size + size % 2));
    }
    return {};
}

} // namespace

std::optional<Wave> Wave::parse(std::string_view file) {
    if (file.size() < FILE_HEADER_SIZE || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        return std::nullopt;
    const std::string_view chunks = file.substr(FILE_HEADER_SIZE);
    const std::string_view format = findChunk(chunks, "fmt ");
    if (format.size() < FORMAT_SIZE)
        return std::nullopt;

    const auto encoding = littleEndian(format, 0, 2);
    const auto bitsPerSample = littleEndian(format, 14, 2);
    Wave wave;
    wave._channelCount = static_cast<int>(littleEndian(format, 2, 2));
    // A rate too large for an int turns negative here and is refused below.
    wave._sampleRate = static_cast<int>(littleEndian(format, 4, 4));
    wave._data = findChunk(chunks, "data");
    // The channel count must be tested before `frameCount` divides by it.
    if (encoding != PCM || bitsPerSample != SAMPLE_SIZE * 8 || wave._channelCount == 0 || wave._sampleRate <= 0 ||
        wave.frameCount() == 0)
        return std::nullopt;
    return wave;
}

std::size_t Wave::frameCount() const {
    return _data.size() / (SAMPLE_SIZE * _channelCount);
}

double Wave::sample(std::size_t frame) const {
    double sum = 0;
    for (int channel = 0; channel < _channelCount; ++channel) {
        const std::size_t offset = (frame * _channelCount + channel) * SAMPLE_SIZE;
        // The cast restores the sign: FF FF is read as 65535 and becomes -1.
        sum += static_cast<std::int16_t>(littleEndian(_data, offset, SAMPLE_SIZE));
    }
    return sum / _channelCount;
}

} // namespace brelvan
