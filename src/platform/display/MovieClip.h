#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Timeline.h"

namespace brelvan {

/// A sprite with a timeline of frames, numbered from 1. Every drawn clip is one.
///
/// A named child is the same object on every frame, can be looked up on all of them, and keeps what code sets on it:
/// once code has changed a property, the keyframes leave that property alone.
class MovieClip : public Sprite {
public:
    /// One empty frame.
    MovieClip();
    ~MovieClip() override;

    static std::shared_ptr<MovieClip> create(std::shared_ptr<const Timeline> timeline);

    /// Builds the timeline's children and shows its first frame. A clip takes one timeline in its life.
    void setTimeline(std::shared_ptr<const Timeline> timeline);

    /// The name that the clip was created or placed by; empty for a group.
    const std::string& linkageName() const { return _timeline->linkageName; }

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return _timeline->frameCount; }
    /// In frame order.
    const std::vector<FrameLabel>& labels() const { return _timeline->labels; }
    /// The label on the current frame itself, or the empty text.
    std::string_view currentFrameLabel() const;
    bool isPlaying() const { return _isPlaying; }

    /// Plays on, also off the display, and from the last frame round to the first, until a stop.
    void play();
    void stop();
    /// A number outside the timeline means its nearest end; an unknown label changes nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);

    /// Playing has reached the next frame. Unlike `enterFrameSignal`, this lets the program sleep between the frames
    /// of a slow clip.
    Signal<>& advanceSignal() { return _advanceSignal; }

private:
    friend class FrameClock;

    /// A layer of the timeline as this clip plays it.
    struct Track {
        /// Unnamed layers are built when a frame first shows them.
        std::shared_ptr<DisplayObject> object;
        /// What each curve last set; a property that no longer holds it has been taken over by code.
        std::vector<std::optional<double>> appliedValues;
    };

    void jumpTo(int frame);
    void restartFrameTime();
    /// Moves on if the current frame has had its time.
    void advance(std::int64_t stageFrame);
    /// Moving on by one frame, it looks only at the layers that change there: a turn ring has a layer for each step.
    void enterFrame(int frame);
    void showLayers();
    void showLayer(std::size_t index);
    void buildLayer(std::size_t index);
    void applyMask(std::size_t index);
    void applyCurves(const Timeline::Layer& layer, Track& track) const;

    std::shared_ptr<const Timeline> _timeline;
    std::vector<Track> _tracks;
    int _currentFrame = 1;
    bool _isPlaying = false;
    /// The stage's frame on which a playing clip next moves on.
    double _dueStageFrame = 0;
    Signal<> _advanceSignal;
};

} // namespace brelvan
