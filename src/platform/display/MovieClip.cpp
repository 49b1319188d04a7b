/*
 * Plays a timeline by building a child for each layer and setting its visibility and properties
 * frame by frame. While playing, the frame clock calls `advance`, which moves on once
 * `_dueStageFrame` is reached; jumps go through `jumpTo`. Both end in `enterFrame`, which updates
 * the layers, then obeys stops, then raises the frame's events. Layers share the index of their
 * track, and `appliedValues` that of the layer's curves.
 */
#include "platform/display/MovieClip.h"

#include "platform/Runtime.h"
#include "platform/display/FrameClock.h"

#include <algorithm>
#include <array>

namespace brelvan {

namespace {

// Reading is needed as well as writing, because `applyCurves` checks for changes made by code.
struct Accessors {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

/// In the order of Timeline::Property.
constexpr std::array<Accessors, 6> PROPERTIES = {{
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
}};

// Shared by clips without a timeline of their own, so that `_timeline` can be read from
// construction on.
const std::shared_ptr<const Timeline>& emptyTimeline() {
    static const auto empty = std::make_shared<const Timeline>();
    return empty;
}

} // namespace

MovieClip::MovieClip() : _timeline(emptyTimeline()) {}

MovieClip::~MovieClip() = default;

std::shared_ptr<MovieClip> MovieClip::create(std::shared_ptr<const Timeline> timeline) {
    auto clip = std::make_shared<MovieClip>();
    clip->setTimeline(std::move(timeline));
    return clip;
}

void MovieClip::setTimeline(std::shared_ptr<const Timeline> timeline) {
    _timeline = std::move(timeline);
    _tracks.resize(_timeline->layers.size());
    // The remaining layers, unnamed and not on frame 1, wait for `showLayer` to build them.
    for (std::size_t index = 0; index < _tracks.size(); ++index) {
        const Timeline::Layer& layer = _timeline->layers[index];
        if (!layer.name.empty() || layer.isOn(1))
            buildLayer(index);
    }
    // A second pass, because a mask may lie on a higher layer that the first loop builds later.
    for (std::size_t index = 0; index < _tracks.size(); ++index)
        applyMask(index);
    showLayers();
    if (_timeline->playsAtOnce && std::ranges::count(_timeline->stops, 1) == 0)
        play();
}

std::string_view MovieClip::currentFrameLabel() const {
    const auto found = std::ranges::find(labels(), _currentFrame, &FrameLabel::frame);
    return found == labels().end() ? std::string_view() : found->name;
}

void MovieClip::play() {
    // A clip already playing keeps its due time, so repeated calls don't hold it back.
    if (_isPlaying || totalFrames() == 1)
        return;
    _isPlaying = true;
    restartFrameTime();
}

void MovieClip::restartFrameTime() {
    FrameClock& clock = Runtime::current().frameClock();
    // The due time may be fractional. At 2.5 stage frames per frame, a start at 100 is due at
    // 102.5 and moves on at 103; the next is due at 105, so the rate holds on average.
    _dueStageFrame = static_cast<double>(clock.frameCount()) + _timeline->stageFramesPerFrame();
    clock.addPlaying(*this);
}

void MovieClip::stop() {
    _isPlaying = false;
}

void MovieClip::gotoAndStop(int frame) {
    // Stopping first lets an event handler on the new frame start the clip again.
    stop();
    jumpTo(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
    if (const auto frame = _timeline->frameOf(label))
        gotoAndStop(*frame);
}

void MovieClip::gotoAndPlay(int frame) {
    // Playing first lets a stop on the new frame take effect; the other way round, `play` would
    // override it.
    play();
    jumpTo(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
    if (const auto frame = _timeline->frameOf(label))
        gotoAndPlay(*frame);
}

void MovieClip::jumpTo(int frame) {
    if (_isPlaying)
        restartFrameTime();
    enterFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::advance(std::int64_t stageFrame) {
    const auto now = static_cast<double>(stageFrame);
    if (now < _dueStageFrame)
        return;
    // After a stall the clip goes on from where it was; no frame is left out.
    _dueStageFrame = std::max(_dueStageFrame + _timeline->stageFramesPerFrame(), now + 1);
    // Wraps round: on frame 5 of 5, 5 % 5 + 1 is 1. The due time is set beforehand, so that a jump
    // made by a handler in here keeps its own.
    enterFrame(_currentFrame % totalFrames() + 1);
    _advanceSignal.dispatch();
}

void MovieClip::enterFrame(int frame) {
    // Going to the current frame neither repeats its events nor obeys its stop again.
    if (frame == _currentFrame)
        return;
    const bool isNext = frame == _currentFrame % totalFrames() + 1;
    _currentFrame = frame;
    if (isNext) {
        for (const std::size_t index : _timeline->layersChangingOnto(frame))
            showLayer(index);
    } else {
        showLayers();
    }

    // The stop comes before the events, so that a handler can still play on.
    if (std::ranges::count(_timeline->stops, frame) > 0)
        stop();
    for (const FrameLabel& mark : _timeline->events) {
        if (mark.frame == frame) {
            TimelineEvent event;
            event.name = mark.name;
            bubble(&InteractiveObject::timelineEventSignal, event);
        }
    }
}

void MovieClip::showLayers() {
    for (std::size_t index = 0; index < _tracks.size(); ++index)
        showLayer(index);
}

void MovieClip::showLayer(std::size_t index) {
    const Timeline::Layer& layer = _timeline->layers[index];
    Track& track = _tracks[index];
    const bool isOn = layer.isOn(_currentFrame);
    // Once built, the object is kept, and later frames only switch it on or off.
    if (!track.object && isOn) {
        buildLayer(index);
        applyMask(index);
    }
    // A child that code has moved to another parent is no longer the timeline's business.
    if (track.object && track.object->parent() == this) {
        track.object->setOnFrame(isOn);
        applyCurves(layer, track);
    }
}

void MovieClip::buildLayer(std::size_t index) {
    const Timeline::Layer& layer = _timeline->layers[index];
    Track& track = _tracks[index];
    track.object = layer.create();
    track.object->setName(layer.name);
    track.appliedValues.resize(layer.curves.size());

    // Finds the nearest built layer below that is still a child here and goes right above it. With
    // layers 0 and 3 at depths 0 and 1, layer 2 enters at 1 and pushes layer 3 to 2.
    std::size_t depth = 0;
    for (std::size_t below = index; below-- > 0 && depth == 0;) {
        if (const auto& neighbour = _tracks[below].object; neighbour && neighbour->parent() == this)
            depth = *indexOf(*neighbour) + 1;
    }
    addChildAt(track.object, depth);
}

void MovieClip::applyMask(std::size_t index) {
    const auto maskLayer = _timeline->layers[index].maskLayer;
    if (maskLayer && _tracks[index].object)
        _tracks[index].object->setMask(_tracks[*maskLayer].object);
}

void MovieClip::applyCurves(const Timeline::Layer& layer, Track& track) const {
    for (std::size_t index = 0; index < layer.curves.size(); ++index) {
        const Timeline::Curve& curve = layer.curves[index];
        const Accessors& property = PROPERTIES[static_cast<std::size_t>(curve.property)];
        std::optional<double>& applied = track.appliedValues[index];
        // If the curve last set 10 and the property now reads 25, code has changed it and the
        // curve holds back. An empty value means that the curve has not been applied yet.
        if (applied && *applied != (*track.object.*property.get)())
            continue;
        applied = curve.valueAt(_currentFrame);
        (*track.object.*property.set)(*applied);
    }
}

} // namespace brelvan
