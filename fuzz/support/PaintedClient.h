#pragma once

#include "app/support/AppFixture.h"
#include "platform/qt/QtCanvas.h"

namespace brelvan {

/// The whole client with the real text shaper, picture decoder and painter. Building a screen takes as long as many
/// inputs, so one client serves them all, and each finds the screen as the last one left it. A finding that does not
/// repeat by itself therefore needs the same run again: libFuzzer prints its `-seed`.
class PaintedClient : public AppFixture {
public:
    /// Connected and signed in, with no popup and no web request under way.
    static PaintedClient& ready();

    PaintedClient();

    /// Joins a table unless one is shown.
    void stayAtTable();
    /// Lets time pass, and then paints.
    void watch(Milliseconds duration);
    /// Taps one of the things that a finger can reach. Every number names one.
    void tapTarget(unsigned number);

private:
    void tidyUp();

    QtCanvas _canvas;
};

} // namespace brelvan
