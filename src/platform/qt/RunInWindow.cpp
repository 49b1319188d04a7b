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

} // namespace

int runInWindow(const WindowedApplication& application, char** argv, const CommandLine& options,
                const Configuration& configuration) {
    requireDisplay();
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
