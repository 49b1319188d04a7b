/*
 * Brings the client up: class-wide state is reset, the settings are read, the design area is
 * fitted to the screen, and models, screens and popups are registered before the first screen is
 * shown. The models come first because popups are handed pointers to them and screens look them up
 * when bound. Main and the model manager share ownership of both models. Much of the state is
 * static and outlives a single Main, which is why launch resets it before it builds a new one.
 */
#include "app/Main.h"

#include "app/components/CasinoPreloaderScreen.h"
#include "app/components/StartScreen.h"
#include "app/components/game/GameScreen.h"
#include "app/components/lobby/LobbyScreen.h"
#include "app/components/popups/BuddieRequestPopup.h"
#include "app/components/popups/GiftShopPopup.h"
#include "app/components/popups/HourLotteryPopup.h"
#include "app/components/popups/PaymentSuccessfulPopup.h"
#include "app/components/popups/PrivatePasswordPopup.h"
#include "app/components/popups/PrivateRoomPopup.h"
#include "app/components/popups/dialogs/CashierDialog.h"
#include "app/components/popups/dialogs/GiftDialog.h"
#include "app/components/popups/dialogs/LeavingGameDialog.h"
#include "app/components/popups/dialogs/ProfileDialog.h"
#include "app/components/popups/dialogs/SitngoPlaceDialog.h"
#include "app/components/popups/settingsPopup.h"
#include "app/constants/MainConstants.h"
#include "app/constants/PopupId.h"
#include "app/helpers/JSCallbackHelper.h"
#include "app/model/BuyChipsSession.h"
#include "app/model/MainModel.h"
#include "app/model/ProtocolModel.h"
#include "framework/components/popups/LeaderboardPopup.h"
#include "framework/components/popups/MessageReloadPopup.h"
#include "framework/components/popups/buychips/BuyChipsPopup.h"
#include "framework/lite/component/popup/MovieMessage.h"
#include "framework/lite/core/ResetFramework.h"
#include "framework/lite/managers/AudioManager.h"
#include "framework/lite/managers/ModelManager.h"
#include "framework/lite/managers/PopupManager.h"
#include "framework/lite/managers/ScreenManager.h"
#include "framework/lite/utils/ExternalUtil.h"
#include "framework/lite/utils/MathUtil.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/device/AdService.h"
#include "platform/device/Configuration.h"
#include "platform/device/Storage.h"
#include "platform/device/System.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace brelvan {

namespace {

/// In the order of their bytes in the settings file.
constexpr std::array SETTINGS = {&MainConstants::sounds, &MainConstants::vibration,
                                 &MainConstants::showHintChangeCasino, &MainConstants::showHintChatPanel,
                                 &MainConstants::showHintDealerLogPanel};

// A second client in the same process would otherwise start with the first one's values. A new
// static that must not survive a launch belongs here; xShift and yShift need no line, since
// fitToScreen assigns both.
void resetClassWideState() {
    resetFramework();
    MainConstants::reset();
    CasinoPreloaderScreen::reset();
    ChipsPot::COINS = ChipsPot::DEFAULT_COINS;
    Main::operatingSystem = Main::OS_OTHER;
    Main::adClient = nullptr;
    Main::adClientCounter = 0;
}

// A configuration without a version is accepted; only one that names another version leads to the
// error screen.
bool isVersionAccepted() {
    return device().configuration.ver.value_or(MainConstants::VERSION) == MainConstants::VERSION;
}

// Handed to popups as their list source. It reads the constants at each call, so lists that a
// later login brings in are found without registering the popup again.
std::string leaderboardOf(int tabIndex) {
    switch (tabIndex) {
    case LeaderboardContstants::WORLD_TAB: return MainConstants::worldLeaderboard;
    case LeaderboardContstants::COUNTRY_TAB: return MainConstants::countryLeaderboard;
    case LeaderboardContstants::FRIENDS_TAB: return MainConstants::friendsLeaderboard;
    default: return "";
    }
}

// The pointer is borrowed from the device. It is null until this runs, so code that shows
// advertisements must test it.
void startAds(int operatingSystem, const Configuration::AdAccount& account) {
    Main::operatingSystem = operatingSystem;
    Main::adClient = &device().adService;
    Main::adClient->start(account.applicationId, account.signature);
    Main::adClient->cacheInterstitial(Main::INTERSTITIAL_LOCATION);
}

} // namespace

std::shared_ptr<Main> Main::launch() {
    // This has to come before the new Main exists, or it would wipe what start-up writes into the
    // same statics.
    resetClassWideState();
    auto main = std::make_shared<Main>();
    Runtime::current().stage().addChild(main);
    return main;
}

// Without a file the flags keep the values they have.
void Main::readSettings() {
    const auto bytes = device().storage.read(MainConstants::SETTINGS_FILE_NAME);
    if (!bytes)
        return;
    // Only a byte of value 1 turns a flag on. A file with the two bytes 1 and 0 turns sounds on
    // and vibration off and leaves the three hints as they were; bytes beyond the fifth are
    // ignored.
    for (std::size_t i = 0; i < std::min(bytes->size(), SETTINGS.size()); ++i)
        *SETTINGS[i] = (*bytes)[i] == 1;
    if (bytes->size() < SETTINGS.size())
        Logger::log(Logger::FLOW, "Error during get settings: the file ends early");
}

// Writes one byte per flag with the value 0 or 1, not the digit characters. The position alone
// says which flag a byte belongs to, so a new flag goes at the end of SETTINGS; anywhere else,
// files already stored would be read into the wrong flags.
void Main::writeSettings() {
    std::string bytes;
    for (const bool* isOn : SETTINGS)
        bytes += static_cast<char>(*isOn);
    device().storage.write(MainConstants::SETTINGS_FILE_NAME, bytes);
}

void Main::setUp() {
    Application::setUp();
    isResizeable = false;
    isAutoResize = true;
    isAutoCenter = true;
    readSettings();
}

// The order matters: models before popups, which receive pointers to them; screens before the
// first one is shown; popups before listenToBackKey, which looks one of them up.
void Main::startUp() {
    fitToScreen();
    Application::startUp();
    device().system.keepAwake();
    switchLoggingOff();
    systemManager()->audioManager()->setAudioOn(true);

    createModels();
    JSCallbackHelper{.protocolModel = _protocolModel.get()}.initialize();
    registerScreens();
    registerPopups();
    topBar.setViewObject(createClip("AssetTopBar"));

    systemManager()->screenManager()->show(isVersionAccepted() ? MainConstants::SCREEN_CASINO_PRELOADER
                                                               : MainConstants::SCREEN_VERSION_ERROR);
    listenToBackKey();
}

// On a device that is neither Android nor iOS, operatingSystem stays OS_OTHER and adClient stays
// null.
void Main::afterStartUp() {
    if (device().adService.isAndroid())
        startAds(OS_ANDROID, device().configuration.androidAds);
    if (device().adService.isIos())
        startAds(OS_IOS, device().configuration.iosAds);
}

// The handlers go first, since they point at this object and at the close dialog, and no key or
// click may reach either during the teardown. The top bar then lets go of its clip while the
// application is still whole.
void Main::destroy() {
    _subscriptions.clear();
    topBar.setViewObject(nullptr);
    Application::destroy();
}

// Takes the smaller of the two ratios, so that the whole design area fits, and halves what is left
// over into equal margins. A design of 100 by 50 on a screen of 300 by 200 has the ratios 3 and 4:
// the scale is 3, the area 300 by 150, xShift 0 and yShift 25.
void Main::fitToScreen() {
    const double screenWidth = stage()->stageWidth();
    const double screenHeight = stage()->stageHeight();
    const double scale = std::min(screenWidth / Message::DESIGN_WIDTH, screenHeight / Message::DESIGN_HEIGHT);
    const double width = Message::DESIGN_WIDTH * scale;
    const double height = Message::DESIGN_HEIGHT * scale;

    // Message keeps its own copy of the shifts and the scale, so these must change together with
    // those of Main.
    Message::xShift = xShift = (screenWidth - width) / 2;
    Message::yShift = yShift = (screenHeight - height) / 2;
    Message::screenRatio = scale;
    setScale(scale);
    setPosition({xShift, yShift});
    // Drawers and overlays wait beside the design area, where a screen of another shape would show them.
    setMask(std::make_shared<Shape>(Rect{xShift, yShift, width, height}));
}

// Both logging switches take their value from isDebug, so setting that one to true turns them on
// together. The level is separate and would still be WARN.
void Main::switchLoggingOff() {
    Logger::iLogLevel = Logger::WARN;
    systemManager()->isDebug = false;
    Logger::isEnabled = ExternalUtil::isLoggingEnabled = systemManager()->isDebug;
}

void Main::createModels() {
    _model = std::make_shared<MainModel>();
    // The upper bound is the last index, so the list must have at least one entry. The choice is
    // made before the model is initialized.
    _model->setCurrentCasinoIndex(MathUtil::getRandom(0, MainConstants::CASINOS_LIST.size() - 1));
    _model->initialize();

    _protocolModel = std::make_shared<ProtocolModel>();
    // A plain pointer: _model must live at least as long as the protocol model.
    _protocolModel->model = _model.get();
    _protocolModel->gameProtocol().isDontChangeReconnectFlag = true;
    // A function and not a copied value, so a change in the settings counts from the next time it
    // is asked.
    _protocolModel->gameProtocol().isVibrationOn = [] { return MainConstants::vibration; };

    systemManager()->modelManager()->registerModel(MainModel::NAME, _model);
    systemManager()->modelManager()->registerModel(ProtocolModel::NAME, _protocolModel);
}

// A screen can be shown only by an id registered here. The version error screen names no class of
// its own and gets the default of registerScreen.
void Main::registerScreens() {
    ScreenManager& screens = *systemManager()->screenManager();
    screens.registerScreen(MainConstants::SCREEN_VERSION_ERROR, "AssetVersionErrorScreen");
    screens.registerScreen<CasinoPreloaderScreen>(MainConstants::SCREEN_CASINO_PRELOADER, "AssetCasinoPreloaderScreen");
    screens.registerScreen<StartScreen>(MainConstants::SCREEN_START, "AssetStartScreenMobile");
    screens.registerScreen<LobbyScreen>(MainConstants::SCREEN_LOBBY, "AssetLobbyScreenMobile");
    screens.registerScreen<GameScreen>(MainConstants::SCREEN_GAME, "AssetGameScreenMobile");
}

// Each id is also the path of the popup's view inside its container clip. A popup listed with the
// wrong container is not found there and is left out without a message.
void Main::registerPopups() {
    const auto popups1 = createClip("AssetPopups1");
    const auto popups2 = createClip("AssetPopups2");
    const auto popups3 = createClip("AssetPopups3");
    const auto popupsMobile = createClip("AssetPopupsMobile");

    registerPopup<PrivatePasswordPopup>(popups1, PopupId::PRIVATE_PASSWORD);
    registerPopup<settingsPopup>(popups2, PopupId::SETTINGS);
    registerPopup<PaymentSuccessfulPopup>(popups1, PopupId::PAYMENT_SUCCESSFUL);
    registerPopup<PrivateRoomPopup>(popups1, PopupId::PRIVATE_ROOM);
    registerPopup<BuddieRequestPopup>(popups1, PopupId::BUDDIE_REQUEST);
    registerPopup<HourLotteryPopup>(popups1, PopupId::HOUR_LOTTERY);
    registerPopup<BuyChipsPopup>(popups1, PopupId::BUY_CHIPS);
    registerPopup<MessageReloadPopup>(popups1, PopupId::MESSAGE);
    registerPopup<Message>(popups2, PopupId::HOW_TO_PLAY);
    registerPopup<Message>(popups2, PopupId::ACHIEVEMENTS);
    registerPopup<Message>(popups3, PopupId::CLOSE);
    registerPopup<Message>(popups3, PopupId::RECONNECTION);
    registerPopup<GiftShopPopup>(popups2, PopupId::GIFT_SHOP);
    registerPopup<Message>(popups2, PopupId::DAILY_BONUS);
    registerPopup<MovieMessage>(popups2, PopupId::PLEASE_WAIT);
    registerPopup<SitngoPlaceDialog>(popups3, PopupId::SITNGO_PLACE);
    registerPopup<ProfileDialog>(popups3, PopupId::PROFILE);
    registerPopup<GiftDialog>(popups3, PopupId::GIFT);
    registerPopup<CashierDialog>(popups3, PopupId::CASHIER);
    registerPopup<LeaderboardPopup>(popupsMobile, PopupId::LEADERBOARD);
    registerPopup<LeavingGameDialog>(popupsMobile, PopupId::LEAVING_GAME);

    // The popup is missing if its view was not found, hence the test. The popup owns the session
    // it is given.
    if (auto* chipStore = systemManager()->popupManager()->getPopup<BuyChipsPopup>(PopupId::BUY_CHIPS))
        chipStore->session = std::make_unique<BuyChipsSession>();
}

template <typename Popup>
void Main::registerPopup(const std::shared_ptr<MovieClip>& container, const char* id) {
    // A missing view is no error here. Code that later asks the popup manager for this popup must
    // expect null, as the lookups of BUY_CHIPS and CLOSE do.
    const auto view = evalPath(container, id);
    if (!view)
        return;
    // The setup pairs a pointer to a member with the value it is to get. Which pairs go in is
    // decided at compile time by whether the class has an accessible member of that name. Renaming
    // such a member, or making it private, therefore still compiles, but the popup is no longer
    // given its value.
    PopupSetup setup;
    if constexpr (requires { &Popup::model; })
        setup.emplace_back(&Popup::model, _model.get());
    if constexpr (requires { &Popup::protocolModel; })
        setup.emplace_back(&Popup::protocolModel, _protocolModel.get());
    if constexpr (requires { &Popup::listSource; })
        setup.emplace_back(&Popup::listSource, leaderboardOf);
    systemManager()->popupManager()->createAndRegisterPopup<Popup>(view, setup);
}

// The key is listened to even when the close dialog is missing, and each button is wired only if
// the dialog has it.
void Main::listenToBackKey() {
    _subscriptions.add(stage()->keyDownSignal(), this, &Main::onKeyDown);

    auto* closeDialog = systemManager()->popupManager()->getPopup<Message>(PopupId::CLOSE);
    if (!closeDialog)
        return;
    if (const auto yesButton = closeDialog->child<InteractiveObject>("yesButton"))
        _subscriptions.add(yesButton->clickSignal(), [] { device().system.exit(); });
    // The dialog is a plain pointer held by the subscription, which destroy clears before the
    // framework goes.
    if (const auto noButton = closeDialog->child<InteractiveObject>("noButton"))
        _subscriptions.add(noButton->clickSignal(), closeDialog, &Message::hide);
}

// Other keys pass on untouched. The back key is used up here and only opens the dialog; the
// program ends when its yes button is clicked.
void Main::onKeyDown(KeyEvent& event) {
    if (event.keyCode != KeyCode::BACK)
        return;
    event.isDefaultPrevented = true;
    event.isPropagationStopped = true;
    systemManager()->popupManager()->show(PopupId::CLOSE);
}

} // namespace brelvan
