#include "app/constants/MainConstants.h"
#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

class LeaderboardPopupTest : public testing::Test {
protected:
    LeaderboardPopupTest() {
        app.signIn();
        for (int rank = 1; rank <= 120; ++rank)
            MainConstants::worldLeaderboard += "W" + std::to_string(rank) + "|https://faces.test/w|3000000;";
        MainConstants::countryLeaderboard = "<b>Cy</b>||7000";
        MainConstants::friendsLeaderboard = "Flo||1";
        app.tap("screen.bottomPanel.leaderboardButton");
    }

    void tap(const std::string& name) { app.tap("leaderboardPopup." + name); }

    /// Rank, name and value.
    static std::string place(int number) {
        const std::string card = "leaderboardPopup.place" + std::to_string(number);
        return AppFixture::text("leaderboardPopup.positionText" + std::to_string(number)) + "," +
               AppFixture::text(card + ".userNameText") + "," + AppFixture::text(card + ".userValueText");
    }

    AppFixture app;
};

TEST_F(LeaderboardPopupTest, ArrowsMoveTheWindowAndLeaveThePodiumAlone) {
    const FakeRequest& winnersPicture = app.network.request("faces.test");
    const std::pair<std::string, std::string> steps[] = {
        {"navRight1", "5,W5,3 M"},  {"navRight2", "10,W10,3 M"}, {"navRight3", "96,W96,3 M"},
        {"navLeft1", "95,W95,3 M"}, {"navLeft2", "90,W90,3 M"},  {"navLeft3", "4,W4,3 M"},
    };
    for (const auto& [arrow, fourth] : steps) {
        tap(arrow);
        EXPECT_EQ(place(4), fourth);
        EXPECT_EQ(place(3), "3,W3,3 M");
    }
    EXPECT_TRUE(winnersPicture.isPending());
}

TEST_F(LeaderboardPopupTest, TabsShowTheirRankingsAndEveryOpeningShowsTheWorld) {
    tap("navRight2");
    tap("closeButton");
    app.tap("screen.bottomPanel.leaderboardButton");
    EXPECT_EQ(place(4), "9,W9,3 M");

    tap("topTabButton2");
    EXPECT_EQ(app.frame("leaderboardPopup.topTabs"), 2);
    EXPECT_EQ(place(1), "1,<b>Cy</b>,7 K");
    EXPECT_EQ(place(4), ",,");
    EXPECT_TRUE(app.isShown("leaderboardPopup.place4"));
    tap("topTabButton3");
    EXPECT_THAT(place(1), testing::StartsWith("1,Flo,1"));

    tap("closeButton");
    app.tap("screen.bottomPanel.leaderboardButton");
    EXPECT_EQ(app.frame("leaderboardPopup.topTabs"), 1);
    EXPECT_EQ(place(4), "4,W4,3 M");
}

} // namespace
} // namespace brelvan
