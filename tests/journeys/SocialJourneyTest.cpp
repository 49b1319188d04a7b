/*
 * Follows a player from the leaderboards to a seat, where a neighbour is befriended, dropped,
 * given a gift and befriended again. The steps share one client and the neighbour's name, which is
 * read once after sitting down and checked in later dialogs. The profile dialog opened in the
 * second step stays open for the buddy and gift steps, so their order matters.
 */
#include "journeys/DrivenClient.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;

const std::string RANKINGS = "leaderboardPopup.";
const std::string SEAT = "screen.pokerTable.seat3.";
const std::string BUDDY = "buddieRequestPopup.mc.";

/// A new player looks at the rankings, sits down, and makes, loses and regains a buddy.
class SocialJourney : public testing::Test {
protected:
    void pageTheLeaderboards() {
        _client.logIn();
        _client.tap("screen.bottomPanel.leaderboardButton");
        _client.waitForShown(RANKINGS + "place1.userImage.defaultPic", false);
        const std::string richest = _client.text(RANKINGS + "place1.userNameText");

        _client.tap(RANKINGS + "navRight2");
        // The fourth line goes from position 4 to 9, a page of five further, while place1 keeps
        // showing the leader.
        EXPECT_EQ(_client.text(RANKINGS + "positionText4"), "9");
        EXPECT_EQ(_client.text(RANKINGS + "place1.userNameText"), richest);
        _client.tap(RANKINGS + "topTabButton3");
        // Another tab starts from its first page again, so the fourth line is back at 4.
        EXPECT_EQ(_client.text(RANKINGS + "positionText4"), "4");
        _client.tap(RANKINGS + "closeButton");
    }

    void sitDownAndOpenAProfile() {
        _client.tap("screen.playNowButton");
        _client.tap("screen.pokerTable.seat0.freeButton");
        _client.tap("cashierDialog.okButton");
        _client.waitForText("screen.pokerTable.seat0.userPanel.userNameText", "Alex");

        // Must be read before the profile is opened, as the expected title is built from it.
        _neighbour = _client.text(SEAT + "userPanel.userNameText");
        _client.tap(SEAT + "showProfileMenuButton");
        _client.tap(SEAT + "profileMenuPanel.profileButton");
        _client.waitForText("profileDialog.userNameText", _neighbour + "'s Profile");
        _client.waitForShown("profileDialog.userImage.defaultPic", false);
    }

    void makeAndLoseABuddy() {
        // The same button does both: the first tap adds the buddy and the second removes it. The
        // rounds differ only in the frame on which the answer ends, so their order is fixed.
        for (const int outcome : {ACCEPTED_FRAME, REMOVED_FRAME}) {
            _client.tap("profileDialog.addAsBuddieButton");
            _client.waitFor("the answer", [&] { return _client.get("buddieRequestPopup.mc")["frame"] == outcome; });
            EXPECT_EQ(_client.text(BUDDY + "senderUserPanel.userNameText"), _neighbour);
            _client.tap(BUDDY + "okButton");
        }
    }

    void sendAGift() {
        // The placeholder has to be visible first, or its disappearance at the end would prove
        // nothing about the gift.
        ASSERT_TRUE(_client.isShown(SEAT + "giftContainer.giftImage.defaultPic"));
        _client.tap("profileDialog.sendGiftButton");
        _client.tap("giftShopPopup.catBtn2");
        _client.waitForText("giftShopPopup.giftsPanel.gift0.giftNameText", "Crown");
        _client.tap("giftShopPopup.giftsPanel.gift0.buyButton");

        _client.waitForText("giftDialog.receiverNameText", _neighbour);
        _client.waitForShown("giftDialog.giftImage.defaultPic", false);
        _client.tap("giftDialog.okButton");
        _client.waitForShown(SEAT + "giftContainer.giftImage.defaultPic", false);
    }

    void acceptTheGratefulRequest() {
        // This time the request comes from the other side, after the gift, so the player approves
        // it instead of sending one.
        _client.tap(BUDDY + "approveButton");
        _client.tap("profileDialog.closeButton");
        // The profile is closed and opened again, so the label is checked on a newly opened
        // dialog.
        _client.tap(SEAT + "showProfileMenuButton");
        _client.tap(SEAT + "profileMenuPanel.profileButton");
        _client.waitForText("profileDialog.addAsBuddieButton.tf", "Remove buddie");
        // Matches the whole list: another popup left open would fail here.
        EXPECT_THAT(_client.popups(), ElementsAre("profileDialog"));
    }

private:
    static constexpr int ACCEPTED_FRAME = 4;
    static constexpr int REMOVED_FRAME = 6;

    // Replaces the default options, keeping the seed but leaving out "--fast".
    SandboxProcess _sandbox{{"--seed", "1"}};
    DrivenClient _client{_sandbox};
    std::string _neighbour;
};

TEST_F(SocialJourney, FromTheLeaderboardsToAGiftAndANewBuddy) {
    pageTheLeaderboards();
    sitDownAndOpenAProfile();
    makeAndLoseABuddy();
    sendAGift();
    acceptTheGratefulRequest();
}

} // namespace
} // namespace brelvan
