#include "platform/text/DragFollower.h"

#include "platform/display/Stage.h"

namespace brelvan {

DragFollower::DragFollower(InteractiveObject& object) : _object(object) {
    _subscriptions.add(object.pressSignal(), this, &DragFollower::pressHandler);
}

void DragFollower::pressHandler(const PointerEvent& event) {
    _stageSubscriptions.clear();
    Stage* const stage = _object.stage();
    if (!stage)
        return;
    _stageSubscriptions.add(stage->moveSignal(), [this](const PointerEvent& move) {
        _moveSignal.dispatch(_object.globalToLocal(move.stagePosition));
    });
    _stageSubscriptions.add(stage->releaseSignal(), [this] { _stageSubscriptions.clear(); });
    _startSignal.dispatch(_object.globalToLocal(event.stagePosition));
}

} // namespace brelvan
