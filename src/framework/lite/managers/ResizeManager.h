#pragma once

#include "framework/lite/managers/BaseManager.h"
#include "platform/core/Geometry.h"
#include "platform/core/Subscriptions.h"

namespace brelvan {

class Application;
class DisplayObject;
class Stage;

/// Knows the geometry of the stage and the application, and re-fits a resizeable application when the stage changes.
/// The "frame" is the size that the application was designed for. Values are in the stage's units, and those named
/// `FromApplication` in the application's own.
class ResizeManager : public BaseManager {
public:
    bool isApplicationResizeable() const { return _isApplicationResizeable; }
    bool isApplicationAutoResize() const { return _isApplicationAutoResize; }
    bool isApplicationAutoCenter() const { return _isApplicationAutoCenter; }
    bool isApplicationRatioFixed() const { return _isApplicationRatioFixed; }

    double initialApplicationFrameWidth() const { return _frameWidth; }
    double initialApplicationFrameHeight() const { return _frameHeight; }
    double applicationFrameWidth() const { return _frameWidth * applicationScale(); }
    double applicationFrameHeight() const { return _frameHeight * applicationScale(); }

    double stageWidth() const;
    double stageHeight() const;
    double stageWidthFromApplication() const { return unscaled(stageWidth()); }
    double stageHeightFromApplication() const { return unscaled(stageHeight()); }

    double applicationScale() const;
    double applicationX() const;
    double applicationY() const;
    double applicationXFromApplication() const { return unscaled(applicationX()); }
    double applicationYFromApplication() const { return unscaled(applicationY()); }
    double applicationShiftX() const { return _isApplicationAutoCenter ? 0 : applicationX(); }
    double applicationShiftY() const { return _isApplicationAutoCenter ? 0 : applicationY(); }

    /// Where the frame begins when it is centred.
    double leftX() const { return (stageWidth() - applicationFrameWidth()) / 2; }
    double topY() const { return (stageHeight() - applicationFrameHeight()) / 2; }
    /// The spare room on each side of the frame, in the application's units.
    double shiftX() const { return (stageWidthFromApplication() - _frameWidth) / 2; }
    double shiftY() const { return (stageHeightFromApplication() - _frameHeight) / 2; }
    double marginX() const { return _isApplicationRatioFixed ? leftX() : 0; }
    double marginY() const { return _isApplicationRatioFixed ? topY() : 0; }
    double marginXFromApplication() const { return unscaled(marginX()); }
    double marginYFromApplication() const { return unscaled(marginY()); }

    double centerXFromApplication() const { return _frameWidth / 2; }
    double centerYFromApplication() const { return _frameHeight / 2; }
    double centerXFromApplicationAuto() const { return (_isApplicationAutoResize ? _frameWidth : stageWidth()) / 2; }
    double centerYFromApplicationAuto() const { return (_isApplicationAutoResize ? _frameHeight : stageHeight()) / 2; }

    /// After each re-fit, so never for an application that is not resizeable.
    Signal<>& resizeSignal() { return _resizeSignal; }

    void setInitialApplicationFrameSize(double width, double height);
    /// The size that the getters use in place of the stage's own; 0 goes back to that.
    void setStageSize(double width, double height);
    /// Scales the target so that the frame fits the stage, and centres it.
    void autoResizeApplication(DisplayObject* target, bool isResize = true, bool isCenter = true) const;
    /// Re-fits a resizeable application.
    void validateNow();

protected:
    void onInitialize() override;
    void onDestroy() override;

private:
    double unscaled(double length) const;
    double fitScale() const;

    Application* _application = nullptr;
    Stage* _stage = nullptr;
    bool _isApplicationResizeable = false;
    bool _isApplicationAutoResize = false;
    bool _isApplicationAutoCenter = false;
    bool _isApplicationRatioFixed = true;
    double _frameWidth = 0;
    double _frameHeight = 0;
    double _stageWidth = 0;
    double _stageHeight = 0;
    Signal<> _resizeSignal;
    Subscriptions _subscriptions;
};

} // namespace brelvan
