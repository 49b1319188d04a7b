/*
 * Feeds mixed sound to Qt's output from a timer. `play` starts the timer and leaves the sound with
 * the mixer; each tick opens the sink if there is none, then writes as many samples as the sink
 * has room for. The same tick closes everything when the output is missing or has stopped, or the
 * silence has lasted too long.
 */
#include "platform/qt/QtAudio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace brelvan {

namespace {

constexpr int FEED_INTERVAL_MS = 15;
/// Long enough to bridge a slow frame, short enough for a sound to belong to its picture.
constexpr int BUFFER_MS = 90;
/// Sounds come in bursts, and opening the output for each would delay it.
constexpr int LINGER_MS = 3000;

} // namespace

QtAudio::QtAudio() {
    _feedTimer.setInterval(FEED_INTERVAL_MS);
    _feedTimer.callOnTimeout([this] { feed(); });
}

QtAudio::~QtAudio() = default;

std::shared_ptr<Playback> QtAudio::play(const Sound& sound, double volume, int playCount) {
    if (!_feedTimer.isActive())
        _feedTimer.start();
    return _mixer.play(sound, volume, playCount);
}

void QtAudio::open() {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(output.preferredFormat().sampleRate());
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);
    _sink = std::make_unique<QAudioSink>(output, format);
    // The format takes microseconds, hence the factor. The buffer spans six feed intervals of 15
    // ms, so a late tick does not at once leave the sink empty.
    _sink->setBufferSize(format.bytesForDuration(BUFFER_MS * 1000));
    _stream = _sink->start();
}

void QtAudio::feed() {
    if (!_sink)
        open();
    _silentFeeds = _mixer.isSilent() ? _silentFeeds + 1 : 0;
    // Counts ticks, not time: 200 silent ones make exactly 3000 ms and the 201st closes. A sound
    // in between starts the count again.
    if (!_stream || _sink->state() == QAudio::StoppedState || _silentFeeds * FEED_INTERVAL_MS > LINGER_MS) {
        close();
        return;
    }
    std::vector<std::int16_t> samples(_sink->bytesFree() / sizeof(std::int16_t));
    if (samples.empty())
        return;
    _mixer.fill(samples, _sink->format().sampleRate());
    _stream->write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(std::span(samples).size_bytes()));
}

void QtAudio::close() {
    _feedTimer.stop();
    _mixer.stopAll();
    _stream = nullptr;
    _sink.reset();
}

} // namespace brelvan
