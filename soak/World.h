#pragma once

#include "app/support/AppFixture.h"
#include "platform/launch/CommandLine.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPictureDecoder.h"
#include "platform/qt/QtTextShaper.h"
#include "sandbox/Random.h"
#include "soak/Line.h"

namespace brelvan::soak {

/// The whole client, painting with the real painter, and a sandbox to play against, both on one stepped clock.
class World {
public:
    World(const sandbox::Settings& settings, ScreenSize screenSize);
    /// When a failure ends it, it leaves a picture of the screen.
    ~World();

    AppFixture& client() { return *_client; }
    Line& line() { return _line; }
    /// Starts the client anew, on what it has stored.
    void relaunch();

    /// Lets time pass for both sides, and then paints what has changed.
    void advance(Milliseconds duration);
    /// Lets time pass until the condition holds; fails when it still does not after the limit.
    void waitFor(const std::string& what, Milliseconds limit, const std::function<bool()>& condition);
    Milliseconds now() const { return _now; }

    /// Fails when painting only the changes has left another picture than painting everything gives.
    void checkPicture();

    sandbox::Random random;
    /// How many of a hundred web requests fail.
    int webFailurePercent = 0;
    /// The least time between two paintings, which are most of a run's cost.
    Milliseconds paintInterval = 0;

private:
    void launch();
    void settle();
    void answerWeb();
    void forgetRecords();

    sandbox::Sandbox _sandbox;
    Line _line;
    QtTextShaper _shaper;
    QtPictureDecoder _decoder;
    TestOptions _options;
    Milliseconds _now = 0;
    Milliseconds _nextPainting = 0;
    std::optional<AppFixture> _client;
    std::optional<QtCanvas> _canvas;
};

} // namespace brelvan::soak
