#pragma once

#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/device/RandomSource.h"
#include "platform/launch/CommandLine.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtLoop.h"
#include "platform/qt/QtNetwork.h"
#include "platform/qt/QtPictureDecoder.h"
#include "platform/qt/QtStorage.h"
#include "platform/qt/QtTextShaper.h"
#include "platform/standin/StandIns.h"

namespace brelvan {

/// A runtime on the real device, kept going by Qt's event loop. Whoever makes it gives it a screen, and says where
/// sounds and requests to the operating system go. Needs a QGuiApplication.
class QtHost {
public:
    /// Everything handed in by reference must outlive it.
    QtHost(const Configuration& configuration, const ClipLibrary& library, ScreenSize size, Audio& audio,
           System& system);

    Runtime& runtime() { return _runtime; }
    QtLoop& loop() { return _loop; }
    QtTextShaper& textShaper() { return _textShaper; }
    StandIns& standIns() { return _standIns; }

private:
    QtClock _clock;
    RandomSource _random;
    QtTextShaper _textShaper;
    QtPictureDecoder _pictureDecoder;
    QtNetwork _network;
    QtStorage _storage;
    StandIns _standIns;
    Runtime _runtime;
    QtLoop _loop;
};

} // namespace brelvan
