#pragma once

#include "platform/core/Subscriptions.h"

#include <QTimer>

namespace brelvan {

class Runtime;

/// Updates a runtime from Qt's event loop whenever it has work or its stage has changed, and sleeps in between.
class QtLoop {
public:
    explicit QtLoop(Runtime& runtime);

    /// After every update: the moment to paint.
    Signal<>& updatedSignal() { return _updatedSignal; }

private:
    void wake();
    void update();

    Runtime& _runtime;
    QTimer _timer;
    Signal<> _updatedSignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan
