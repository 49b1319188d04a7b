/*
 * Checks the menu that opens from a player's seat: what each button sends or opens, and when the
 * menu closes. The fixture seats player 103 at seat 3, and open() and tap() work on that seat's
 * menu. The last test builds the panel by itself, as used outside a seat, where it stays visible.
 */
#include "app/components/common/ProfileMenuPanel.h"

#include "app/support/TableFixture.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

using Texts = std::vector<std::string>;

class ProfileMenuPanelTest : public testing::Test {
protected:
    ProfileMenuPanelTest() { app.sit(3); }

    void open() { app.tap(app.seat(3) + ".showProfileMenuButton"); }
    void tap(const std::string& control) { app.tap(menu + "." + control); }

    TableFixture app;
    // Declared after app because its initialiser calls app.seat(), and members are initialised in
    // the order of their declaration.
    const std::string menu = app.seat(3) + ".profileMenuPanel";
};

TEST_F(ProfileMenuPanelTest, EachActionDoesItsThingAndClosesTheMenu) {
    // The profile request names the seat, 3, while the friend request carries the player's id,
    // 103. Closing sends nothing.
    const std::pair<std::string, Texts> cases[] = {
        {"profileButton", {"56||3||"}}, {"addBuddieButton", {"59||1||103||"}}, {"closeButton", {}}};
    for (const auto& [button, requests] : cases) {
        open();
        tap(button);
        EXPECT_EQ(app.takeRequests(), requests);
        EXPECT_FALSE(app.isShown(menu)) << button;
    }

    open();
    // Here the menu closes on a server message for its seat, without a tap.
    app.receive("48||3||");
    EXPECT_FALSE(app.isShown(menu));
}

TEST_F(ProfileMenuPanelTest, OnlyASeatedUserSendsGifts) {
    open();
    tap("sendGiftButton");
    EXPECT_EQ(app.popups(), Texts{});

    tap("closeButton");
    app.sit(0, app.user());
    open();
    tap("sendGiftButton");
    EXPECT_EQ(app.popups(), Texts{"giftShopPopup"});
}

TEST_F(ProfileMenuPanelTest, TheMuteBoxFollowsThePlayerAndOnlyATapChangesIt) {
    open();
    tap("mutePlayerCheckBox");
    EXPECT_TRUE(app.protocolModel.isUserMuted("103"));
    EXPECT_FALSE(app.isShown(menu));

    // Another player takes the same seat while the box was last ticked for 103. Opening the menu
    // must load the state of 104 and not write the old tick to the new player. When 103 returns,
    // the mute is still remembered, so one tap removes it.
    app.sit(3, app.player(4));
    open();
    tap("closeButton");
    EXPECT_FALSE(app.protocolModel.isUserMuted("104"));

    app.sit(3);
    open();
    tap("mutePlayerCheckBox");
    EXPECT_FALSE(app.protocolModel.isUserMuted("103"));
}

TEST_F(ProfileMenuPanelTest, ReportsThePlayerForTheChosenReason) {
    int reason = 0;
    for (const std::string link : {"chipsellingButton", "cheatingButton", "otherButton"}) {
        open();
        EXPECT_FALSE(app.isShown(menu + "." + link));
        tap("reportPlayerButton");
        tap(link);
        // Stops the test if no page was opened, since back() on an empty list is undefined.
        // Reasons are numbered 0, 1 and 2 in the order of the links.
        ASSERT_EQ(std::ssize(app.system.openedPages), reason + 1);
        EXPECT_TRUE(app.system.openedPages.back().ends_with("?repuser=103&report=" + std::to_string(reason++)));
        EXPECT_FALSE(app.isShown(menu));
    }

    open();
    tap("reportPlayerButton");
    tap("reportPlayerButton");
    EXPECT_FALSE(app.isShown(menu));
}

TEST_F(ProfileMenuPanelTest, InADialogItStaysAndOnlyTheLinksClose) {
    const auto view = createClip("ProfileMenuRow");
    app.stage().addChild(view);
    ProfileMenuPanel panel;
    panel.protocolModel = &app.protocolModel;
    // With no seat to supply the player, the id is set by hand. Taps that would close a seat's
    // menu leave this view on screen, and the reason links alone fold away after use.
    panel.isInPlayerSeat = false;
    panel.userId = "55";
    panel.setViewObject(view);

    for (const char* control : {"mutePlayerCheckBox", "reportPlayerButton", "otherButton"})
        app.tap(*panel.child(control));
    EXPECT_TRUE(app.protocolModel.isUserMuted("55"));
    EXPECT_EQ(app.system.openedPages.size(), 1U);
    EXPECT_TRUE(view->isShown());
    EXPECT_FALSE(panel.child("otherButton")->isShown());
}

} // namespace
} // namespace brelvan
