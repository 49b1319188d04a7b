#pragma once

#include "platform/sound/Mixer.h"

#include <QTimer>

class QAudioSink;
class QIODevice;

namespace brelvan {

/// Plays through the default output. That is opened by the first sound and closed after a while of silence; without
/// one, sounds are dropped.
class QtAudio : public Audio {
public:
    QtAudio();
    ~QtAudio() override;

    std::shared_ptr<Playback> play(const Sound& sound, double volume, int playCount) override;

private:
    void open();
    void feed();
    void close();

    Mixer _mixer;
    std::unique_ptr<QAudioSink> _sink;
    /// Belongs to the sink.
    QIODevice* _stream = nullptr;
    QTimer _feedTimer;
    int _silentFeeds = 0;
};

} // namespace brelvan
