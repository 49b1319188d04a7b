/*
 * Binds the parts of the table screen, dresses the table for the date and the stakes, and routes
 * signals between buttons, server and dialogs. assignView depends on its order: parts are bound,
 * the anchored buttons record where they were drawn, and then the first resize may move them.
 * Commands go out through protocolModel, and the way back to the lobby waits for its signal
 * instead of the click. Another join passes through the preloader to a fresh game screen.
 */
#include "app/components/game/GameScreen.h"

#include "app/components/CasinoPreloaderScreen.h"
#include "app/helpers/PopupHelper.h"
#include "app/model/ProtocolModel.h"
#include "framework/lite/managers/AudioManager.h"
#include "framework/lite/managers/ResizeManager.h"
#include "platform/Runtime.h"
#include "platform/device/Device.h"
#include "platform/launch/Allocator.h"

#include <cmath>

namespace brelvan {

namespace {

constexpr int CASH_TABLE_FRAME = 1;
constexpr int SITNGO_TABLE_FRAME = 2;

constexpr int NO_DECORATION_FRAME = 1;
constexpr int DECEMBER_DECORATION_FRAME = 2;
constexpr int NEW_YEAR_DECORATION_FRAME = 3;

/// One group of chip denominations; each group is a thousand times the one before.
constexpr auto NOTES = std::to_array<double>({1, 2, 5, 10, 20, 100, 200, 500});
constexpr double GROUP_FACTOR = 1000;

// Both ends of each range count: 6 and 27 December give the December frame, 31 December and 1
// January the New Year frame, while 28 to 30 December fall through to no decoration.
int decorationFrame(Date today) {
    constexpr int JANUARY = 1;
    constexpr int DECEMBER = 12;
    if (today.month == DECEMBER && today.day >= 6 && today.day <= 27)
        return DECEMBER_DECORATION_FRAME;
    if ((today.month == DECEMBER && today.day == 31) || (today.month == JANUARY && today.day == 1))
        return NEW_YEAR_DECORATION_FRAME;
    return NO_DECORATION_FRAME;
}

void rebuildOnJoin(const JoinedTableVOPtr& joinedTableVO) {
    if (!joinedTableVO)
        return;
    PopupHelper::hideAll();
    CasinoPreloaderScreen::passThroughTo(MainConstants::SCREEN_GAME);
}

/// Play leaves megabytes of holes in the heap. The screen is freed after the current event, so this waits one more.
void returnMemoryOnceFreed() {
    if (Runtime::exists())
        Runtime::current().post([] { Runtime::current().post(&returnFreeMemory); });
}

// The signal hands over the image before the name, while the popup takes the name first. All these
// arguments but the type are strings, so a swapped pair would still compile.
void showBuddieRequest(int type, const std::string& senderImageURL, const std::string& senderName,
                       const std::string& senderId, const std::string& receiverName,
                       const std::string& receiverImageURL) {
    PopupHelper::buddieRequestPopupShow(type, senderName, senderImageURL, senderId, receiverName, receiverImageURL);
}

} // namespace

void GameScreen::assignView() {
    BaseScreen::assignView();
    bindParts();
    // Adding a clip stores its present x as the origin of later shifts, so this must follow
    // bindParts, which gives the buttons their views, and precede onResize, which moves them.
    _moveRightOnResizeList.add(_lobbyButton.displayObject());
    _moveRightOnResizeList.add(_standUpButton.displayObject());
    protocolModel->getTableInfo();
    dressTable();
    onResize();
    subscribe();
    systemManager()->audioManager()->setAudioOn(MainConstants::sounds);
}

void GameScreen::unassignView() {
    // The list shares ownership of its clips. Left filled, it would keep old ones alive and go on
    // shifting them after another assignView.
    _moveRightOnResizeList.clear();
    BaseScreen::unassignView();
    returnMemoryOnceFreed();
}

void GameScreen::onResize() {
    BaseScreen::onResize();
    if (!resizeManager || !resizeManager->isApplicationResizeable())
        return;
    if (const auto topBarBackground = child("topBar.background"))
        topBarBackground->setWidth(resizeManager->stageWidthFromApplication());
    // Each shift counts from the drawn position, so repeated resizes do not add up.
    _moveRightOnResizeList.shift(resizeManager->shiftX());
    _bottomPanel.onResize();
}

// Divides the blind by ten until it is at most 10, growing the unit to match. A blind of 250
// becomes 2.5 with a unit of 100, so the first eight coins run from 100 to 50,000 and the ninth is
// 100,000. Infinity divided by ten stays infinite, so without the isfinite test the loop would not
// end.
void GameScreen::createChipsAmount(double smallBlind) {
    double unit = 1;
    for (; std::isfinite(smallBlind) && smallBlind > 10; smallBlind /= 10)
        unit *= 10;
    for (std::size_t i = 0; i < ChipsPot::COINS.size(); ++i) {
        if (i > 0 && i % NOTES.size() == 0)
            unit *= GROUP_FACTOR;
        ChipsPot::COINS[i] = NOTES[i % NOTES.size()] * unit;
    }
}

void GameScreen::bindParts() {
    bind(_lobbyButton, "lobbyButton");
    _standUpButton.setVisible(false);
    bind(_standUpButton, "standUpButton");
    bind(_topBar, "topBar");

    _pokerTable.model = model;
    _pokerTable.protocolModel = protocolModel;
    _pokerTable.setIsFast(protocolModel->joinedTableVO() && protocolModel->joinedTableVO()->isFastMode());
    bind(_pokerTable, "pokerTable");

    _bottomPanel.model = model;
    _bottomPanel.protocolModel = protocolModel;
    bind(_bottomPanel, "bottomPanel");
}

void GameScreen::dressTable() {
    setChildFrame("tableBackground.accessory", decorationFrame(device().clock.today()));
    // With no joined table, the table frame and the shared coin values stay as they were.
    if (const auto& table = protocolModel->joinedTableVO()) {
        setChildFrame("tableBackground", table->isSitngoMode() ? SITNGO_TABLE_FRAME : CASH_TABLE_FRAME);
        createChipsAmount(table->smallBlind());
    }
}

void GameScreen::subscribe() {
    subscriptions.add(_lobbyButton.clickSignal(), protocolModel, &ProtocolModel::gotoLobby);
    subscriptions.add(_standUpButton.clickSignal(), protocolModel, &ProtocolModel::standUp);
    subscriptions.add(protocolModel->gotoLobbySignal(), [] { switchTo(MainConstants::SCREEN_LOBBY); });
    subscriptions.add(protocolModel->userSeatChangeSignal(),
                      [this] { _standUpButton.setVisible(protocolModel->isUserSitted()); });

    GameProtocol& protocol = protocolModel->gameProtocol();
    subscriptions.add(protocol.userInfoByPlaceResponseSignal(), &PopupHelper::profileDialogShow);
    subscriptions.add(protocol.showBuddieRequestDialogSignal(), &showBuddieRequest);
    subscriptions.add(protocol.showCofirmGiftDialogSignal(), &PopupHelper::giftDialogShow);
    subscriptions.add(protocol.joinedToTableSignal(), &rebuildOnJoin);

    onChildClick("settingsButton", &PopupHelper::settingsPopupShow);
    leaveOnCasinoChange();
}

} // namespace brelvan
