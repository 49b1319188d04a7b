#pragma once

#include "app/support/AppFixture.h"
#include "platform/qt/QtCanvas.h"

namespace brelvan {

/// The whole client with the real text shaper, picture decoder and painter, signed in. A launch takes as long as
/// dozens of inputs, so one client serves them all, and is brought back to the same place before each.
class PaintedClient : public AppFixture {
public:
    /// Connected and signed in, on the start screen, with no popup and no web request under way.
    static PaintedClient& atStartScreen();

    PaintedClient();

    /// Lets time pass, and then paints.
    void watch(Milliseconds duration);
    /// Taps one of the things that a finger can reach. Every number names one.
    void tapTarget(unsigned number);

private:
    void returnToStartScreen();

    QtCanvas _canvas;
};

} // namespace brelvan
