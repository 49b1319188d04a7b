/*
 * Plays a user who looks at other players' profiles: the constructor joins a table and drops the
 * requests this took, open() delivers a 56 message about one player, and the tests then read the
 * dialog, tap it and compare what the client sends back. One fixture often takes several open()
 * calls, so the tests also check what carries over from one profile to the next.
 */
#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;

class ProfileDialogTest : public testing::Test {
protected:
    ProfileDialogTest() {
        app.joinTable();
        app.takeRequests();
    }

    void open(const std::string& id, const std::string& level = "7", bool isBuddie = false) {
        UserVO player = AppFixture::user(id, "Bo");
        player.level = level;
        app.receive("56||" + AppFixture::record(player) + (isBuddie ? "||1||" : "||0||"));
    }

    void sitDown() { app.protocolModel.setUserIdByPlaceIndex(0, AppFixture::USER_ID); }

    AppFixture app;
};

TEST_F(ProfileDialogTest, ShowsThePlayerAndSendsTheSameRequestUnderEitherCaption) {
    for (const bool isBuddie : {true, false}) {
        open("9", "7", isBuddie);
        EXPECT_EQ(app.text("profileDialog.addAsBuddieButton.tf"), isBuddie ? "Remove buddie" : "Add as buddie");
        app.tap("profileDialog.addAsBuddieButton");
        // Taking the requests empties the record, so each pass sees just its own tap.
        EXPECT_THAT(app.takeRequests(), ElementsAre("59||1||9||"));
    }
    EXPECT_EQ(app.text("profileDialog.userNameText"), "Bo's Profile");
    EXPECT_EQ(app.text("profileDialog.chipsValueText"), "$10,000,000");
    EXPECT_EQ(app.text("profileDialog.levelPanel.levelText"), "Level 7");
    EXPECT_EQ(app.text("profileDialog.levelPanel.levelNameText"), "Playa");
    EXPECT_FALSE(app.isShown("profileDialog.viewProfileButton"));
}

TEST_F(ProfileDialogTest, OnlyASeatedUserSendsGiftsAndTheProfileStaysBeneathTheShop) {
    app.network.request("gifts/index.php").respond("Toys");
    open("9");
    EXPECT_FALSE(app.isShown("profileDialog.sendGiftButton"));

    // The seat is written straight into the model, without a server message. The dialog is then
    // opened afresh for player 8, whose id must turn up in the gift message.
    sitDown();
    open("8");
    app.tap("profileDialog.sendGiftButton");
    EXPECT_THAT(app.popups(), ElementsAre("profileDialog", "giftShopPopup"));

    app.network.request("=Toys").respond("dice.png");
    app.tap("giftShopPopup.giftsPanel.gift0.buyButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre(testing::StartsWith("65||0||8||")));
    EXPECT_THAT(app.popups(), ElementsAre("profileDialog"));
}

TEST_F(ProfileDialogTest, HidesWhatAnAnswerLacksAndBringsItBackAfterwards) {
    const std::string controls[] = {"levelPanel", "addAsBuddieButton", "sendGiftButton"};
    sitDown();
    open("9");
    // The user field is empty here, so the name from the previous answer stays while the controls
    // go.
    app.receive("56||||0||");
    EXPECT_EQ(app.text("profileDialog.userNameText"), "Bo's Profile");
    for (const std::string& control : controls)
        EXPECT_FALSE(app.isShown("profileDialog." + control)) << control;

    open("9");
    for (const std::string& control : controls)
        EXPECT_TRUE(app.isShown("profileDialog." + control)) << control;

    for (const std::string level : {"", "0", "high"}) {
        open("9", level);
        EXPECT_FALSE(app.isShown("profileDialog.levelPanel")) << level;
    }
}

TEST_F(ProfileDialogTest, TheMuteBoxBelongsToThePlayerShown) {
    for (const std::string id : {"8", "9"}) {
        open(id);
        app.tap("profileDialog.profileMenuPanel.mutePlayerCheckBox");
        EXPECT_TRUE(app.protocolModel.isUserMuted(id));
    }
    // Player 8 was muted in the first pass; the tap made while 9 was shown must not have undone
    // it.
    EXPECT_TRUE(app.protocolModel.isUserMuted("8"));
}

} // namespace
} // namespace brelvan
