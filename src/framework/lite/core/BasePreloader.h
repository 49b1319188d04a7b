#pragma once

#include "framework/lite/component/animation/FrameCallback.h"
#include "platform/device/Clock.h"
#include "platform/display/MovieClip.h"

namespace brelvan {

class Application;
class TextField;

/// A root that shows loading progress from its first addition to the stage, and then creates the application by its
/// name in the ClassRegistry and becomes its parent. Either one's teardown tears down the other.
class BasePreloader : public MovieClip {
public:
    /// How far the program itself has loaded. An installed one is complete; a host that streams it keeps this up to
    /// date.
    struct MovieLoad {
        double bytesLoaded = 1;
        double bytesTotal = 1;
        Signal<std::string> errorSignal;
    };

    explicit BasePreloader(std::string className = "Main");

    MovieLoad movieLoad;

    /// Null until loading is complete.
    virtual Application* application() const { return _application.get(); }
    virtual void destroy();

protected:
    /// The share of `minProgressTime` that has passed, also beyond 1.
    virtual double timeRatio() const;
    virtual double loadedRatio() const;
    virtual double currentRatio() const;
    virtual bool isLoaded() const { return currentRatio() >= 1; }
    virtual double bytesLoaded() const { return movieLoad.bytesLoaded; }
    virtual double bytesTotal() const { return movieLoad.bytesTotal; }

    /// Runs first, and is where a subclass sets the fields below.
    virtual void setUp() {}
    /// Runs when the progress display has been taken down: at completion, and again at teardown.
    virtual void shutDown() {}
    virtual void onResize() {}
    virtual void updateProgress();

    std::string applicationClassName;
    std::shared_ptr<MovieClip> progressAnimation;
    std::shared_ptr<TextField> progressTextField;
    /// Whether the preloader's own frames show the progress when there is no `progressAnimation`.
    bool isDefaultAnimationEnabled = true;
    bool isDefaultTextFieldEnabled = false;
    bool isDisplayBytes = false;
    /// Milliseconds; 0 or less for no least time.
    double minProgressTime = 0;
    bool isInitialized = false;

private:
    void start();
    void addDefaultTextField();
    void onEnterFrame();
    void takeProgressDown();
    void createApplication();

    std::optional<Milliseconds> _startProgressTime;
    std::shared_ptr<Application> _application;
    FrameCallback _frames{[this] { onEnterFrame(); }};
    Subscriptions _subscriptions;
};

} // namespace brelvan
