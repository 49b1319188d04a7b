/*
 * Fits the application to the stage by comparing the stage's size with a reference frame size,
 * then scaling and positioning the application as its flags allow. The flags and the stage are
 * read once, on initialization. Setting a size or receiving a stage resize leads to validateNow,
 * which adjusts the application before it signals listeners.
 */
#include "framework/lite/managers/ResizeManager.h"

#include "framework/lite/core/Application.h"
#include "framework/lite/managers/SystemManager.h"
#include "framework/lite/utils/log/Trace.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace brelvan {

namespace {

bool isSet(double size) {
    // NaN needs its own test, because it compares as unequal to 0 and would otherwise pass as a
    // size.
    return size != 0 && !std::isnan(size);
}

} // namespace

double ResizeManager::stageWidth() const {
    // A size given through setStageSize wins over the real stage. Passing 0 or NaN for one
    // dimension returns that dimension to the stage's own value.
    if (isSet(_stageWidth))
        return _stageWidth;
    return _stage ? _stage->stageWidth() : 0;
}

double ResizeManager::stageHeight() const {
    if (isSet(_stageHeight))
        return _stageHeight;
    return _stage ? _stage->stageHeight() : 0;
}

double ResizeManager::applicationScale() const {
    return _application ? _application->scaleX() : 1;
}

double ResizeManager::applicationX() const {
    return _application ? _application->x() : 0;
}

double ResizeManager::applicationY() const {
    return _application ? _application->y() : 0;
}

void ResizeManager::setInitialApplicationFrameSize(double width, double height) {
    _frameWidth = width;
    _frameHeight = height;
    validateNow();
}

void ResizeManager::setStageSize(double width, double height) {
    _stageWidth = width;
    _stageHeight = height;
    validateNow();
}

void ResizeManager::autoResizeApplication(DisplayObject* target, bool isResize, bool isCenter) const {
    if (!target)
        return;
    const double scale = fitScale();
    if (isResize)
        target->setScale(scale);
    if (isCenter)
        target->setPosition({leftX(), topY()});

    trace("AutoRESIZE", target, "scale:" + textForm(scale), "leftX,topY:" + textForm(leftX()), topY(),
          "stageWidth,stageHeight:" + textForm(stageWidth()), stageHeight());
    trace("   AutoRESIZE", "initialApplicationFrameWidth/Height:" + textForm(_frameWidth), _frameHeight,
          "applicationFrameWidth/Height:" + textForm(applicationFrameWidth()), applicationFrameHeight());
}

void ResizeManager::validateNow() {
    // An application that is not resizeable gets neither the adjustment nor the signal, so
    // listeners hear nothing either.
    if (!_stage || !_isApplicationResizeable)
        return;
    autoResizeApplication(_application, _isApplicationAutoResize, _isApplicationAutoCenter);
    // Dispatched last, so that listeners such as the popups see the application's new scale and
    // position.
    _resizeSignal.dispatch();
}

void ResizeManager::onInitialize() {
    _application = systemManager()->application();
    _stage = _application->stage();
    // These are copies, so changing a flag on the application after this has no effect here.
    _isApplicationResizeable = _application->isResizeable;
    _isApplicationAutoResize = _application->isAutoResize;
    _isApplicationAutoCenter = _application->isAutoCenter;
    _isApplicationRatioFixed = _application->isRatioFixed;
    if (!_stage)
        return;

    if (_isApplicationResizeable)
        _subscriptions.add(_stage->resizeSignal(), this, &ResizeManager::validateNow);
    // The stage's size at startup becomes the reference frame, so the first fit gives a scale of 1
    // and later resizes are measured against it.
    setInitialApplicationFrameSize(_stage->stageWidth(), _stage->stageHeight());
}

void ResizeManager::onDestroy() {
    _subscriptions.clear();
    // With both pointers cleared, the getters fall back to a scale of 1 and a position of 0, and
    // validateNow does nothing.
    _application = nullptr;
    _stage = nullptr;
}

double ResizeManager::unscaled(double length) const {
    // At a scale of 1.25, a length of 1000 becomes 800. A scale of 0 gives 0 and avoids the
    // division.
    return applicationScale() == 0 ? 0 : length / applicationScale();
}

double ResizeManager::fitScale() const {
    if (!_stage || !isSet(_frameWidth) || !isSet(_frameHeight))
        return 1;
    // The smaller ratio keeps the whole frame visible: a frame of 800 by 600 on a stage of 1200 by
    // 750 has ratios 1.5 and 1.25, so it is drawn at 1.25, as 1000 by 750.
    return std::min(_stage->stageWidth() / _frameWidth, _stage->stageHeight() / _frameHeight);
}

} // namespace brelvan
