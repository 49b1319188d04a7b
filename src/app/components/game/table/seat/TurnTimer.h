#pragma once

#include "framework/lite/component/SimpleComponent.h"

namespace brelvan {

/// The normal and the fast turn timer of a seat; it is bound to the seat's clip. A timer takes as long as its clip
/// does.
class TurnTimer : public SimpleComponent {
public:
    /// Shows that timer and runs it from the start. On the user's own turn it rings, and warns once before time is up.
    void start(bool isFast, bool isCurrentUserInTurn);
    /// Ends the turn: no warning follows.
    void hide();

protected:
    void unassignView() override;

private:
    void clip_advanceSignalHandler();

    std::shared_ptr<MovieClip> _runningClip;
    /// The warning is still to come.
    bool _soundFlag = false;
};

} // namespace brelvan
