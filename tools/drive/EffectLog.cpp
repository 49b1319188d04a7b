/*
 * Notes sounds and opened pages as lines of text, and performs neither.
 */
#include "drive/EffectLog.h"

#include "platform/qt/WebAddress.h"

namespace brelvan {

namespace {

// Gives callers a playback to hold, though nothing sounds.
struct SilentPlayback : Playback {
    void stop() override {}
    void setVolume(double) override {}
};

} // namespace

std::shared_ptr<Playback> EffectLog::play(const Sound& sound, double, int) {
    add("sound " + sound.name);
    return std::make_shared<SilentPlayback>();
}

void EffectLog::openPage(const std::string& url) {
    // An address that webAddress turns down leaves no note.
    if (webAddress(url))
        add("open " + url);
}

} // namespace brelvan
