#pragma once

#include "app/components/topbar/TopBar.h"
#include "framework/lite/core/Application.h"

namespace brelvan {

class AdService;
class MainModel;
class ProtocolModel;

/// The application: it fits the design area to the screen, makes the two models, registers every screen and popup,
/// shows the first screen and answers the back key.
class Main : public Application {
public:
    /// The values of `operatingSystem`.
    static constexpr int OS_OTHER = 0;
    static constexpr int OS_ANDROID = 1;
    static constexpr int OS_IOS = 2;

    static constexpr char INTERSTITIAL_LOCATION[] = "Main Menu";

    /// Starts the client on the current runtime's stage, which owns it, with all class-wide state as a new process has
    /// it. Let go of the result before the runtime is freed.
    static std::shared_ptr<Main> launch();

    /// Between the settings file and the five flags of MainConstants. Neither reports a failure.
    static void readSettings();
    static void writeSettings();

    void destroy() override;

    static inline int operatingSystem = OS_OTHER;
    /// Null on a device without advertisements.
    static inline AdService* adClient = nullptr;
    /// Visits to the lobby since the last interstitial.
    static inline int adClientCounter = 0;
    /// Where the design area begins on the screen, in pixels.
    static inline double xShift = 0;
    static inline double yShift = 0;

    /// Follows the session but is on no layer: the table has a bar of its own.
    TopBar topBar;

protected:
    void setUp() override;
    void startUp() override;
    void onResize() override {}
    void afterStartUp() override;

private:
    void fitToScreen();
    void switchLoggingOff();
    void createModels();
    void registerScreens();
    void registerPopups();
    /// A popup with a public `model` or `protocolModel` is given that model before it is bound.
    template <typename Popup>
    void registerPopup(const std::shared_ptr<MovieClip>& container, const char* id);
    void listenToBackKey();
    void onKeyDown(KeyEvent& event);

    std::shared_ptr<MainModel> _model;
    std::shared_ptr<ProtocolModel> _protocolModel;
    Subscriptions _subscriptions;
};

} // namespace brelvan
