#pragma once

#include "platform/core/Subscriptions.h"
#include "platform/display/Renderer.h"
#include "platform/launch/CommandLine.h"
#include "platform/qt/QtInput.h"
#include "platform/qt/QtPainter.h"

#include <QBackingStore>
#include <QWindow>

namespace brelvan {

class QtHost;

/// The device's screen: a window whose physical pixels are the stage's. It paints straight into the window system's
/// buffer, right after the update that changed the stage, so that a step of an animation wakes the program once, and
/// sends on only what has changed.
class QtWindow : public QWindow {
public:
    /// The size that the host's stage should have for these options.
    static ScreenSize screenSizeFor(const CommandLine& options);

    /// Shows itself at the size of the host's stage, which a window that is not full-screen then keeps.
    QtWindow(QtHost& host, bool isFullScreen);

protected:
    bool event(QEvent* event) override;

private:
    void afterUpdate();
    void fitStage();
    void paint();

    Stage& _stage;
    Renderer _renderer;
    QtPainter _painter;
    QtInput _input;
    QBackingStore _backingStore{this};
    Subscriptions _subscriptions;
};

} // namespace brelvan
