#pragma once

#include "platform/device/Audio.h"
#include "platform/qt/QtSystem.h"

#include <utility>
#include <vector>

namespace brelvan {

/// Takes the place of the loudspeaker, the vibrator and the browser, and notes what would have left the client.
class EffectLog : public Audio, public QtSystem {
public:
    std::shared_ptr<Playback> play(const Sound& sound, double volume, int playCount) override;
    void openPage(const std::string& url) override;
    void vibrate(Milliseconds duration) override { add("vibrate " + std::to_string(duration)); }
    void exit() override { _hasExited = true; }

    void add(std::string effect) { _effects.push_back(std::move(effect)); }
    /// What was noted since the last call.
    std::vector<std::string> take() { return std::exchange(_effects, {}); }
    bool hasExited() const { return _hasExited; }

private:
    std::vector<std::string> _effects;
    bool _hasExited = false;
};

} // namespace brelvan
