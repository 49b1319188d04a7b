#include "platform/qt/RunInWindow.h"

#include "platform/qt/QtAudio.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtSystem.h"
#include "platform/qt/QtWindow.h"

#include <QGuiApplication>

namespace brelvan {

namespace {

/// Qt would abort, with half a page about its plug-ins.
void requireDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("there is no display to open a window on");
}

/// With shared memory, Qt's X11 window waits for the server before it paints over pixels that it has just handed over:
/// a round trip, and two more threads woken, at every step of a turn ring. Sent through the connection, a small change
/// costs only its own bytes, and the first whole screen comes as soon as before.
void sendPixelsThroughTheConnection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

int runInWindow(const WindowedApplication& application, char** argv, const CommandLine& options,
                const Configuration& configuration) {
    requireDisplay();
    sendPixelsThroughTheConnection();
    int qtArgumentCount = 1;
    const QGuiApplication qt(qtArgumentCount, argv);
    QGuiApplication::setApplicationDisplayName(application.title);

    QtAudio audio;
    QtSystem system;
    QtHost host(configuration, application.library, QtWindow::screenSizeFor(options), audio, system);
    QtWindow window(host, options.isFullScreen);
    application.launch();
    return QGuiApplication::exec();
}

} // namespace brelvan
