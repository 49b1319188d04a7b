#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// A card back that flies, a step on each display frame, to the place where it was bound.
class MoveCardItem : public SimpleComponent {
public:
    /// Degrees for each step.
    static constexpr double DELTA_ROTATION = 4;

    /// The angle at which the card lands.
    double initialRotation = 0;

    bool isPlaying() const { return _isPlaying; }
    /// Starts `startPosShift` short of the card's place, also when it is already flying.
    void playFrom(Point startPosShift, int stepsNum);
    /// Ends the flight where the card is.
    void stop();

protected:
    void assignView() override;
    void unassignView() override;

private:
    void enterFrameSignalHandler();

    bool _isPlaying = false;
    int _stepsCount = 0;
    Point _initialPos;
    Point _deltaMove;
};

} // namespace brelvan
