/*
 * Reaches each goal by small steps within `World::waitFor`: every round looks at the client afresh
 * and makes at most one tap. No plan is kept between rounds, so a popup or a sudden change of
 * screen only alters the next step. Walking goes through `stepToward`, playing through
 * `attendToTable`, and both clear popups away before anything else. All taps end in `tapAny`,
 * which touches only what a finger can reach.
 */
#include "soak/Player.h"

#include "app/constants/MainConstants.h"
#include "app/constants/PopupId.h"
#include "app/support/Finger.h"

namespace brelvan::soak {

namespace {

constexpr Milliseconds WALKING_TIME = 60'000;
/// A full hand of watching, and a full hand of playing, with room to spare.
constexpr Milliseconds PLAYING_TIME = 600'000;
constexpr int SEAT_COUNT = 9;

constexpr int ALL_IN_PERCENT = 2;
constexpr int FOLD_PERCENT = 20;
constexpr int RAISE_PERCENT = 15;

} // namespace

void Player::goToLobby() {
    goTo(MainConstants::SCREEN_LOBBY);

    // Only a list that arrives after this point counts as fresh. The callback writes to this local
    // flag, so the subscription must not outlive the call.
    bool hasList = false;
    Subscriptions subscriptions;
    subscriptions.add(_world.client().protocolModel.gameProtocol().tableListReceiveSignal(), [&] { hasList = true; });
    _world.waitFor("the lobby's tables", WALKING_TIME, [&] {
        // Asks again in every round until a list comes. When the refresh button is out of reach, a
        // step toward the lobby clears what is in the way.
        if (!hasList && !tapAny("screen.", {"tableListPanel.refreshRoomsButton"}))
            stepToward(MainConstants::SCREEN_LOBBY);
        return hasList;
    });
}

void Player::goToTable() {
    goTo(MainConstants::SCREEN_GAME);
}

void Player::goToStartScreen() {
    goTo(MainConstants::SCREEN_START);
}

void Player::goTo(const std::string& screenId) {
    _world.waitFor("a way to the screen " + screenId, WALKING_TIME, [&] {
        if (_world.client().screenId() == screenId && _world.client().popups().empty())
            return true;
        stepToward(screenId);
        return false;
    });
}

void Player::stepToward(const std::string& screenId) {
    if (dismissPopup())
        return;
    const std::string here = _world.client().screenId();
    // The screens form a chain from the preloader through the start screen and the lobby to the
    // table, and each branch taps toward a neighbour. The last one serves the lobby: it closes
    // open side panels first, even when the lobby is the goal, and moves on only if it is not.
    if (here == MainConstants::SCREEN_CASINO_PRELOADER)
        tapAny("screen.", {"preloader.facebookLogin"});
    else if (here == MainConstants::SCREEN_START)
        tapAny("screen.", {"lobbyButton", "selectCasino.casino01"});
    else if (here == MainConstants::SCREEN_GAME)
        tapAny("screen.", {"lobbyButton"});
    else if (!tapAny("screen.",
                     {"buddiePanel.buddiePanel_mc.closeButton", "miniTableViewer.panel_mc.mc.closeButton"}) &&
             screenId != here)
        tapAny("screen.", {screenId == MainConstants::SCREEN_GAME ? "tableListPanel.playNowButton" : "menuButton"});
}

bool Player::dismissPopup() {
    const auto popups = _world.client().popups();
    // The last popup in the list is dealt with first. Buttons that decline come before the one
    // that agrees.
    if (!popups.empty())
        tapAny(popups.back() + ".", {"closeButton", "mc.closeButton", "cancelButton", "noButton", "okButton", "modal"});
    // True even if nothing could be tapped, so that the callers wait for the popup instead of
    // reaching beneath it.
    return !popups.empty();
}

void Player::playUntil(const std::string& what, const std::function<bool()>& condition) {
    _world.waitFor(what, PLAYING_TIME, [&] {
        // Asked before any tap, so a condition that already holds costs no move.
        if (condition())
            return true;
        attendToTable();
        return false;
    });
}

void Player::playHands(int count) {
    int dealt = 0;
    Subscriptions subscriptions;
    // One subscription spans all the waits, so a hand dealt between two of them still counts. A
    // list of fewer than two cards is not taken as a deal.
    subscriptions.add(_world.client().protocolModel.gameProtocol().showUserCardsSignal(),
                      [&](int, const TextList& cards) { dealt += cards.size() > 1 ? 1 : 0; });
    for (int hand = 1; hand <= count; ++hand)
        playUntil("a hand of cards", [&] { return dealt >= hand; });
}

void Player::attendToTable() {
    // The cashier comes first, because `dismissPopup` would try its close and cancel buttons
    // before this one.
    if (tapAny(PopupId::CASHIER, {".okButton"}) || dismissPopup())
        return;
    if (_world.client().protocolModel.isUserSitted())
        bet();
    else
        takeSeat();
}

void Player::takeSeat() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (tapAny("screen.pokerTable.seat", {std::to_string(seat) + ".freeButton"}))
            return;
    }
}

void Player::bet() {
    const std::string panel = "screen.bottomPanel.bidPanel";
    // Without a visible panel there is nothing to decide, and the round passes.
    if (const auto view = AppFixture::lookUp(panel); !view || !view->isShown())
        return;
    sandbox::Random& random = _world.random;
    // Each chance applies to what the earlier ones left: 2% all-in, 20% of the other 98% or 19.6%
    // fold, about 11.8% raise, and the remaining 66.6% check.
    const char* wish = random.chance(ALL_IN_PERCENT)  ? ".allInButton"
                       : random.chance(FOLD_PERCENT)  ? ".foldButton"
                       : random.chance(RAISE_PERCENT) ? ".raiseButton"
                                                      : ".checkButton";
    // The wish may not be on offer. A check that faces a bet, for example, turns into a call.
    tapAny(panel, {wish, ".callButton", ".checkButton", ".foldButton"});
}

// Prefix and path are joined as they are, so one of them must bring the dot.
// `screen.pokerTable.seat` and `3.freeButton` make the button of seat 3.
bool Player::tapAny(const std::string& prefix, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const auto object = AppFixture::lookUp(prefix + path);
        if (const auto spot = object ? spotOn(*object) : std::nullopt) {
            _world.client().tap(*spot);
            return true;
        }
    }
    return false;
}

} // namespace brelvan::soak
