#include "framework/lite/component/popup/MovieMessage.h"

#include "framework/lite/utils/MovieUtil.h"

namespace brelvan {

void MovieMessage::show(bool isModal) {
    // The timeline starts first, so that a listener of `showSignal` can hide the popup again.
    if (const auto clip = movieClip()) {
        _previousFrame = 0;
        setPhase(Phase::Showing);
        clip->gotoAndPlay(1);
    }
    Message::show(isModal);
}

void MovieMessage::hide() {
    const auto clip = movieClip();
    if (!clip || !_hideFrame) {
        setPhase(Phase::Resting);
        Message::hide();
        return;
    }
    setPhase(Phase::Hiding);
    // An outro of one frame must not play, or it would run on into the intro.
    if (*_hideFrame == clip->totalFrames())
        clip->gotoAndStop(*_hideFrame);
    else
        clip->gotoAndPlay(*_hideFrame);
}

void MovieMessage::assignView() {
    if (!titleTextName.starts_with(namePrefix)) {
        for (std::string* name : {&titleTextName, &messageTextName, &okButtonName, &closeButtonName})
            name->insert(0, namePrefix);
    }
    Message::assignView();
    if (const auto clip = movieClip()) {
        if (const auto label = MovieUtil::getFrameLabelByName(*clip, hideLabelName))
            _hideFrame = label->frame;
    }
    Message::hide();
}

void MovieMessage::unassignView() {
    setPhase(Phase::Resting);
    _hideFrame.reset();
    if (const auto clip = movieClip())
        clip->stop();
    Message::unassignView();
}

void MovieMessage::setPhase(Phase phase) {
    _phase = phase;
    if (phase == Phase::Resting)
        _frames.stop();
    else
        _frames.start();
}

void MovieMessage::onEnterFrame() {
    const auto clip = movieClip();
    if (_phase == Phase::Showing)
        followIntro(*clip);
    else
        clip->play();
    _previousFrame = clip->currentFrame();

    if (_phase != Phase::Resting && clip->currentFrame() == clip->totalFrames()) {
        // Rewound first, so that a listener of `hideSignal` can show the popup again.
        setPhase(Phase::Resting);
        clip->gotoAndStop(1);
        Message::hide();
    }
}

void MovieMessage::followIntro(MovieClip& clip) {
    const int frame = clip.currentFrame();
    if (frame == 1)
        clip.play();
    if (_hideFrame == frame + 1)
        clip.stop();

    // A clip that is slower than the stage repeats frames while it plays.
    const bool standsStill = frame == _previousFrame && !clip.isPlaying();
    if (standsStill || (isStopOnHideLabel && _hideFrame == frame)) {
        clip.stop();
        setPhase(Phase::Resting);
    }
}

} // namespace brelvan
