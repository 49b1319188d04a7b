#pragma once

#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/core/Subscriptions.h"
#include "platform/device/RandomSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/standin/StandIns.h"
#include "support/FakeAudio.h"
#include "support/FakeHostBridge.h"
#include "support/FakeNetwork.h"
#include "support/FakePictureDecoder.h"
#include "support/FakeStorage.h"
#include "support/FakeSystem.h"
#include "support/FixedTextShaper.h"
#include "support/ManualClock.h"

namespace brelvan {

/// Settings with hosts that end in ".test", for an Android device and the player "Test Player".
Configuration testConfiguration();

struct TestOptions {
    Configuration configuration = testConfiguration();
    int screenWidth = 1024;
    int screenHeight = 600;
    /// What the clip library is made of. A test may add to the game's own files, or replace them.
    std::vector<AssetFile> assets = builtInAssets();
    /// What the storage holds at the start: another runtime's files, to play a restart.
    FakeStorage::Files files;
    std::uint64_t seed = 1;
    /// Real ones in place of the fakes, for whoever paints the stage or opens real sockets.
    TextShaper* textShaper = nullptr;
    PictureDecoder* pictureDecoder = nullptr;
    Network* network = nullptr;
};

/// A runtime on a device of fakes, in which time passes only when the test says so. Make it before, and so free it
/// after, whatever it is to run. Every input goes through hit testing, and is followed by `settle`.
class TestRuntime {
public:
    explicit TestRuntime(const TestOptions& options = {});
    ~TestRuntime();

    Runtime& runtime() { return _runtime; }
    Stage& stage() { return _runtime.stage(); }
    InputRouter& input() { return _runtime.input(); }

    /// Runs what is due now, and what that leads to: posted tasks and the stand-ins' answers.
    void settle() { advance(0); }
    /// Lets time pass, stopping at every moment at which something is due.
    void advance(Milliseconds duration);
    /// Lets time pass until that many frames have been played.
    void frames(int count);

    /// Creates the last clip of the markup, which is what may stand inside `<clips>`. That clip needs no name, and sees
    /// only what the markup itself defines.
    static std::shared_ptr<MovieClip> makeClip(std::string_view xml);
    /// The same, and puts it on the stage.
    std::shared_ptr<MovieClip> showClip(std::string_view xml);

    /// Presses and releases at the object's centre, whatever is on top there. No time passes, so a second tap on the
    /// same spot is a double tap.
    void tap(const DisplayObject& object) { tap(object.globalBounds().center()); }
    void tap(Point pixel);
    /// Presses, moves by `offset` pixels in steps over `duration`, and releases. The default is too slow for a swipe.
    void drag(const DisplayObject& object, Point offset, Milliseconds duration = SLOW_DRAG);
    void drag(Point pixel, Point offset, Milliseconds duration = SLOW_DRAG);
    void swipe(const DisplayObject& object, Point offset) { drag(object, offset, QUICK_DRAG); }
    void wheel(const DisplayObject& object, int delta);

    void type(const std::string& text);
    /// Presses and releases one of `KeyCode`. True when a handler prevented the device's own action.
    bool key(int keyCode);

    Configuration configuration;
    ManualClock clock;
    RandomSource random;
    FixedTextShaper textShaper;
    FakePictureDecoder pictureDecoder;
    FakeNetwork network;
    FakeAudio audio;
    FakeStorage storage;
    FakeSystem system;
    FakeHostBridge hostBridge;
    StandInSocialLogin socialLogin;
    StandInProductStore productStore;
    StandInBilling inAppBilling;
    StandInAdService adService;
    /// The locations of the interstitials shown so far.
    std::vector<std::string> interstitials;

private:
    static constexpr Milliseconds SLOW_DRAG = 1000;
    static constexpr Milliseconds QUICK_DRAG = 100;

    Device makeDevice(const TestOptions& options);

    Subscriptions _subscriptions;
    ClipLibrary _library;
    Runtime _runtime;
};

} // namespace brelvan
