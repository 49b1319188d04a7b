/*
 * Flies a card to the place it had when bound: playFrom() sets it back along the route and listens
 * for display frames, and each frame moves and turns it until the step count runs out.
 */
#include "app/components/game/table/animations/MoveCardItem.h"

namespace brelvan {

namespace {

constexpr double START_ROTATION = 40;

} // namespace

void MoveCardItem::playFrom(Point startPosShift, int stepsNum) {
    const auto& view = displayObject();
    if (!view)
        return;
    _isPlaying = true;
    subscriptions.add(DisplayObject::enterFrameSignal(), this, &MoveCardItem::enterFrameSignalHandler);
    view->setRotation(START_ROTATION);
    view->setPosition(_initialPos - startPosShift);
    _deltaMove = startPosShift * (1.0 / stepsNum);
    _stepsCount = stepsNum;
}

void MoveCardItem::stop() {
    _isPlaying = false;
    subscriptions.remove(DisplayObject::enterFrameSignal());
}

void MoveCardItem::assignView() {
    SimpleComponent::assignView();
    _initialPos = displayObject()->position();
    if (const auto clip = movieClip())
        clip->stop();
}

void MoveCardItem::unassignView() {
    // The frame handler uses the view unchecked, so the flight must end before the view goes.
    stop();
    SimpleComponent::unassignView();
}

void MoveCardItem::enterFrameSignalHandler() {
    if (!_isPlaying)
        return;
    DisplayObject& view = *displayObject();
    // Four steps make three moves, which turn the card from 40 to 52 degrees; the fourth frame
    // sets the exact place and the final angle.
    if (--_stepsCount > 0) {
        view.setPosition(view.position() + _deltaMove);
        view.setRotation(view.rotation() + DELTA_ROTATION);
        return;
    }
    stop();
    view.setAlpha(1);
    view.setPosition(_initialPos);
    view.setRotation(initialRotation);
}

} // namespace brelvan
