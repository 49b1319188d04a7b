/*
 * Builds a runtime on fake devices and drives it by hand. `advance` is the core: it moves the
 * clock from one due moment to the next and updates the runtime at each, and `settle`, `frames`
 * and the input methods all rest on it. Input goes to the router first, and time or settling then
 * lets the program react. Clips for a test are built from inline markup through the same library
 * class that serves the runtime.
 */
#include "support/TestRuntime.h"

#include "framework/lite/core/ResetFramework.h"
#include "platform/display/FrameClock.h"
#include "platform/display/InputRouter.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace brelvan {

namespace {

constexpr int DRAG_STEPS = 10;
/// More updates than this with the clock standing still can only be tasks that post each other for ever.
constexpr int MAX_UPDATES_AT_ONCE = 100'000;

} // namespace

Configuration testConfiguration() {
    return {.gameHost = "game.test",
            .evenKey = "the,even,key,for,tests,0123456789,abcdefghijklmnopqrs",
            .oddKey = "an,odd,key,for,the,tests,9876543210,zyxwvutsrqponmlkj",
            .webSecure = "https://web.test",
            .webPlain = "http://web.test",
            .pictureSite = "https://pictures.test",
            .supportSite = "http://support.test",
            .reportSite = "http://report.test",
            .device = Configuration::DeviceKind::Android,
            .player = {.id = "1000001", .name = "Test Player", .token = "test-token"},
            .facebookAppId = "1234567890123456",
            .googleLicenseKey = "test-licence-key",
            .androidAds = {"android-ad-id", "android-ad-signature"},
            .iosAds = {"ios-ad-id", "ios-ad-signature"}};
}

TestRuntime::TestRuntime(const TestOptions& options)
    : configuration(options.configuration), random(options.seed), socialLogin(configuration.player),
      productStore(storage, clock), inAppBilling(storage, clock), adService(configuration.device),
      _library(options.assets, ClipLibrary::ArtReading::AtFirstPaint),
      _runtime(makeDevice(options), _library, options.screenWidth, options.screenHeight) {
    // The storage is filled only here, so whatever the members read while being constructed came
    // from an empty one.
    storage.files = options.files;
    _subscriptions.add(adService.shownSignal, [this](const std::string& where) { interstitials.push_back(where); });
}

TestRuntime::~TestRuntime() {
    // Runs before the members are destroyed, while the runtime and its devices still exist.
    resetFramework();
}

// An object given in the options takes the place of the fake and has to outlive this runtime; the
// fake member then sits idle.
Device TestRuntime::makeDevice(const TestOptions& options) {
    TextShaper& shaper = options.textShaper ? *options.textShaper : textShaper;
    PictureDecoder& decoder = options.pictureDecoder ? *options.pictureDecoder : pictureDecoder;
    Network& net = options.network ? *options.network : network;
    return {configuration, clock,      random,      shaper,      decoder,      net,          audio,    storage,
            system,        hostBridge, socialLogin, socialLogin, productStore, inAppBilling, adService};
}

void TestRuntime::advance(Milliseconds duration) {
    const Milliseconds end = clock.time + duration;
    int updatesAtOnce = 0;
    // The next wake is asked for afresh after each update, as an update may schedule more. From
    // time 0, `advance(100)` with wakes at 30 and 120 updates once at 30 and ends at 100.
    for (auto due = _runtime.nextWake(); due && *due <= end; due = _runtime.nextWake()) {
        // Counts updates in a row without progress of the clock; a wake in the future starts the
        // count again.
        updatesAtOnce = *due > clock.time ? 0 : updatesAtOnce + 1;
        if (updatesAtOnce > MAX_UPDATES_AT_ONCE)
            throw std::logic_error("The program never comes to rest");
        // A wake may be overdue, and the clock must not run backwards.
        clock.time = std::max(clock.time, *due);
        _runtime.update();
    }
    clock.time = end;
}

void TestRuntime::frames(int count) {
    FrameClock& frameClock = _runtime.frameClock();
    const auto last = frameClock.frameCount() + count;
    Subscriptions keepsFramesComing;
    // The empty handler gives the frame clock a listener for as long as this method runs. The loop
    // needs a next wake, since `value()` throws without one.
    keepsFramesComing.add(frameClock.exitFrameSignal(), [] {});
    // A wake need not be a frame, so the loop counts frames played rather than wakes.
    while (frameClock.frameCount() < last)
        advance(std::max<Milliseconds>(_runtime.nextWake().value() - clock.time, 0));
}

std::shared_ptr<MovieClip> TestRuntime::makeClip(std::string_view xml) {
    pugi::xml_document document;
    const std::string file = "<clips>" + std::string(xml) + "</clips>";
    // Markup that is not well-formed ends here, with the parser's reason in the error.
    if (const auto result = document.load_string(file.c_str()); !result)
        throw ClipError(std::string("inline: ") + result.description());

    // Only the last top-level element is created; those before it are definitions it may use.
    pugi::xml_node clip = document.first_child().last_child();
    // `create` looks a clip up by name, so a nameless one gets a name first.
    if (!clip.attribute("name"))
        clip.append_attribute("name") = "Inline";
    // The library reads text, so the document is written out again with the name in it.
    std::ostringstream named;
    document.save(named, "", pugi::format_raw);
    return ClipLibrary::fromPackage("inline", named.str())->create(clip.attribute("name").value());
}

std::shared_ptr<MovieClip> TestRuntime::showClip(std::string_view xml) {
    auto clip = makeClip(xml);
    stage().addChild(clip);
    return clip;
}

void TestRuntime::tap(Point pixel) {
    input().press(pixel);
    // Lets everything the press sets off run before the release arrives.
    settle();
    input().release(pixel);
    settle();
}

void TestRuntime::drag(const DisplayObject& object, Point offset, Milliseconds duration) {
    // The centre is taken once, so an object that follows the pointer does not shift the path.
    drag(object.globalBounds().center(), offset, duration);
}

void TestRuntime::drag(Point pixel, Point offset, Milliseconds duration) {
    input().press(pixel);
    // Begins at 1 because the press stands for step 0. An offset of 50 pixels over 1000 ms makes
    // ten moves of 5 pixels, 100 ms apart, and the last one reaches the point of release.
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        input().move(pixel + offset * (static_cast<double>(step) / DRAG_STEPS));
        advance(duration / DRAG_STEPS);
    }
    input().release(pixel + offset);
    settle();
}

void TestRuntime::wheel(const DisplayObject& object, int delta) {
    input().wheel(object.globalBounds().center(), delta);
    settle();
}

void TestRuntime::type(const std::string& text) {
    input().type(text);
    settle();
}

bool TestRuntime::key(int keyCode) {
    KeyEvent event;
    event.keyCode = keyCode;
    // Only the key press decides the result; the release is sent either way.
    const bool isPrevented = input().keyDown(event);
    input().keyUp(event);
    settle();
    return isPrevented;
}

} // namespace brelvan
