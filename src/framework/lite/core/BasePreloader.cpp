/*
 * Shows loading progress frame by frame, and swaps it for the application once time and bytes are
 * both complete. `start` runs on the addition to the stage, and from then on `onEnterFrame`
 * updates the display until `isLoaded`; then `takeProgressDown` stops the frames and
 * `createApplication` adds the instance as a child. `isInitialized` tells the later steps whether
 * a hook has torn the preloader down in the meantime.
 */
#include "framework/lite/core/BasePreloader.h"

#include "framework/lite/core/Application.h"
#include "framework/lite/utils/MathUtil.h"
#include "framework/lite/utils/log/Logger.h"
#include "framework/lite/utils/log/Trace.h"
#include "framework/lite/utils/reflection/GetClass.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace brelvan {

namespace {

constexpr Color TEXT_COLOR = Color::fromRgb(0x0099CC);
constexpr double TEXT_SIZE = 20;
constexpr double TEXT_DROP = 20;
constexpr double PERCENT = 100;

} // namespace

BasePreloader::BasePreloader(std::string className) : applicationClassName(std::move(className)) {
    trace("#Preloader create#");
    _subscriptions.add(addedToStageSignal(), this, &BasePreloader::start);
}

void BasePreloader::destroy() {
    trace("#Preloader Destroy!#");
    _subscriptions.clear();
    // The application's own `destroy` calls back into this one, so the flag is lowered before
    // anything is taken down and the second call ends here.
    if (!std::exchange(isInitialized, false))
        return;
    takeProgressDown();
    if (_application)
        _application->destroy();
}

double BasePreloader::timeRatio() const {
    if (minProgressTime <= 0 || !_startProgressTime)
        return 1;
    return static_cast<double>(device().clock.now() - *_startProgressTime) / minProgressTime;
}

double BasePreloader::loadedRatio() const {
    // A total of 0 counts as nothing loaded, which also avoids a division by zero.
    return bytesTotal() > 0 ? bytesLoaded() / bytesTotal() : 0;
}

double BasePreloader::currentRatio() const {
    // The slower of the two counts: 500 of 2000 milliseconds and 60 of 100 bytes give min(0.25,
    // 0.6), shown as 25%.
    return std::min(timeRatio(), loadedRatio());
}

void BasePreloader::updateProgress() {
    if (progressTextField) {
        progressTextField->setText(isDisplayBytes ? lineOf(bytesLoaded(), "of", bytesTotal(), "loaded")
                                                  : numberText(MathUtil::round(currentRatio() * PERCENT)) + "%");
    }
    if (progressAnimation)
        progressAnimation->gotoAndStop(toInt(MathUtil::round(currentRatio() * progressAnimation->totalFrames())));
}

void BasePreloader::start() {
    trace("#Preloader init#");
    _subscriptions.clear();
    isInitialized = true;
    setUp();
    // `setUp` may have destroyed the preloader or taken it off the stage, which the code below
    // needs.
    if (!isInitialized || !stage())
        return;

    _frames.start();
    _subscriptions.add(stage()->resizeSignal(), this, &BasePreloader::onResize);
    _subscriptions.add(movieLoad.errorSignal, [](const std::string& error) { trace("ERROR! " + error); });
    // Without owning: it would keep itself alive for ever.
    if (isDefaultAnimationEnabled && !progressAnimation)
        progressAnimation = std::shared_ptr<MovieClip>(std::shared_ptr<MovieClip>(), this);
    if (isDefaultTextFieldEnabled && !progressTextField)
        addDefaultTextField();
    onResize();

    // Taken last, so that the time spent on setting up does not count towards `minProgressTime`.
    _startProgressTime = device().clock.now();
    trace("#Preloader start#");
    updateProgress();
}

void BasePreloader::addDefaultTextField() {
    TextFormat format;
    format.font.family = "Europe,Verdana,Tahoma";
    format.font.size = TEXT_SIZE;
    format.color = TEXT_COLOR;

    progressTextField = std::make_shared<TextField>();
    progressTextField->setFormat(format);
    progressTextField->setAutoSize(TextField::AutoSize::Center);
    progressTextField->setMultiline(true);
    // On a stage of 800 by 600, a field of 100 by 20 lands at x 350 and y 290 + 20 = 310.
    progressTextField->setPosition({(stage()->stageWidth() - progressTextField->width()) / 2,
                                    (stage()->stageHeight() - progressTextField->height()) / 2 + TEXT_DROP});
    addChild(progressTextField);
}

void BasePreloader::onEnterFrame() {
    updateProgress();
    if (!isInitialized || !isLoaded())
        return;
    takeProgressDown();
    // Asked again, since the `shutDown` hook may have called `destroy`.
    if (isInitialized)
        createApplication();
}

void BasePreloader::takeProgressDown() {
    trace("#Preloader complete!#");
    _frames.stop();
    _subscriptions.clear();
    // The default animation is the preloader itself, which must stay where it is to hold the
    // application.
    if (const auto animation = std::exchange(progressAnimation, nullptr); animation && animation.get() != this)
        animation->removeFromParent();
    if (const auto field = std::exchange(progressTextField, nullptr))
        field->removeFromParent();
    shutDown();
}

void BasePreloader::createApplication() {
    trace("#Preloader $$$$$$$$BasePreloader.startUp applicationClassName:", applicationClassName);
    const auto applicationClass = getClass(applicationClassName);
    const auto instance = applicationClass ? applicationClass->createInstance().displayObject() : nullptr;
    if (!instance) {
        Logger::log_error("ERROR! There is no application class:", applicationClassName);
        return;
    }
    trace("#Preloader   $$$$$$$$BasePreloader.startUp class,instance:", applicationClass, instance);
    // Stored before the child is added, because the addition can start the application at once and
    // its hooks may ask for `application`.
    _application = instance->as<Application>();
    addChild(instance);
}

} // namespace brelvan
