/*
 * Tests a LeaderboardModel that shows the top three of a ranking followed by a movable window.
 * Rankings come as text from a source function that reads the fixture's lists, so a test can swap
 * a list and see from the names whether the model loaded again or used what it held. Each refresh
 * signal is stored as one line of names, which makes both the content and the number of refreshes
 * checkable. The host page can supply the count that limits the position.
 */
#include "framework/components/panels/leaderboard/LeaderboardModel.h"

#include "platform/core/Strings.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;

class LeaderboardModelTest : public testing::Test {
protected:
    LeaderboardModelTest() {
        model.loader.listSource = [this](int tabIndex) { return lists[tabIndex]; };
        subscriptions.add(model.refreshPlacesSignal(), [this](const LeaderboardUserVOList& entries) {
            std::vector<std::string> names;
            // An entry may be null when its block has not been loaded; it is noted as a question
            // mark.
            for (const auto& entry : entries)
                names.push_back(entry ? entry->userName : "?");
            refreshes.push_back(join(names, " "));
        });
    }

    /// Each player is named after the rank.
    static std::string ranking(int length, const std::string& prefix = "") {
        std::vector<std::string> records;
        for (int rank = 1; rank <= length; ++rank)
            records.push_back(prefix + std::to_string(rank) + "|picture|5");
        return join(records, ";");
    }

    TestRuntime runtime;
    std::map<int, std::string> lists;
    LeaderboardModel model;
    std::vector<std::string> refreshes;
    Subscriptions subscriptions;
};

TEST_F(LeaderboardModelTest, KeepsTheTopThreeAndTheWindowInsideTheRanking) {
    // With 8 places the window holds ranks position + 4 to position + 8. The position is held
    // between 0 and the count less 8, and without a host count the count stops at 100: for 120
    // players 100000 becomes 92, which shows 96 to 100.
    const struct {
        int length;
        int wanted;
        int position;
        std::string places;
    } cases[] = {
        {120, 1, 1, "1 2 3 5 6 7 8 9"},
        {120, 100000, 92, "1 2 3 96 97 98 99 100"},
        {120, -5, 0, "1 2 3 4 5 6 7 8"},
        {50, 45, 42, "1 2 3 46 47 48 49 50"},
        {30, 100000, 22, "1 2 3 26 27 28 29 30"},
        {5, 1, 0, "1 2 3 4 5"},
        {2, 1, 0, "1 2"},
        {0, 1, 0, ""},
    };
    for (const auto& [length, wanted, position, places] : cases) {
        // An unused tab forces a load, as entries kept for an earlier tab would hide the new list.
        const int freshTab = model.tabIndex() + 1;
        lists[freshTab] = ranking(length);
        model.setTabIndex(freshTab);
        model.setCurrentPosition(wanted);
        EXPECT_EQ(model.currentPosition(), position) << length;
        EXPECT_EQ(refreshes.back(), places);
    }
}

TEST_F(LeaderboardModelTest, RefreshesOnAChangeOnlyAndStartsEachTabFromTheTop) {
    lists = {{0, ranking(60)}, {1, ranking(4, "c")}};
    model.setPlacesNum(4);
    model.setCurrentPosition(40);
    model.setPlacesNum(4);
    model.setTabIndex(0);
    model.setCurrentPosition(40);
    // Four places leave a window of one, so position 40 shows rank 44. The repeated calls change
    // nothing and add no refresh.
    EXPECT_THAT(refreshes, ElementsAre("1 2 3 4", "1 2 3 44"));

    model.setTabIndex(1);
    EXPECT_EQ(refreshes.back(), "c1 c2 c3 c4");
    model.setTabIndex(0);
    // Returning to a tab starts at position 0, not at the 40 it was left on.
    EXPECT_EQ(refreshes.back(), "1 2 3 4");
}

TEST_F(LeaderboardModelTest, LoadsOnlyFromTheBlockOfAWindowThatItLacks) {
    lists[0] = ranking(30);
    model.setCurrentPosition(21);
    // The window's ranks are loaded, but the top three lie in another block and stay null.
    EXPECT_EQ(refreshes.back(), "? ? ? 25 26 27 28 29");
    model.setCurrentPosition(0);

    lists[0] = ranking(40, "new");
    model.setCurrentPosition(22);
    // Ranks 26 to 30 are already held, so the old names remain although the source has changed.
    EXPECT_EQ(refreshes.back(), "1 2 3 26 27 28 29 30");
    model.setCurrentPosition(23);
    // Rank 31 is missing, so its block is loaded again and replaces 27 to 30 too, while the top
    // three keep their old names.
    EXPECT_EQ(refreshes.back(), "1 2 3 new27 new28 new29 new30 new31");
}

TEST_F(LeaderboardModelTest, GoesNoFurtherThanAHostPageCounts) {
    lists = {{0, ranking(120)}, {1, ranking(120)}};
    // Clearing the failure lets calls to the host page succeed and return the result set below.
    runtime.hostBridge.failure.reset();
    runtime.hostBridge.result = "110";
    model.setCurrentPosition(100000);
    // The host's 110 replaces the usual limit of 100: 110 less 8 places is 102.
    EXPECT_EQ(model.currentPosition(), 102);

    model.setTabIndex(1);
    model.setTabIndex(0);
    runtime.hostBridge.result = "5";
    // The count of a tab is kept, so the bridge's new answer does not reach tab 0.
    EXPECT_EQ(model.userVOCount(), 110);

    lists[2] = ranking(120);
    model.setTabIndex(2);
    model.setCurrentPosition(1);
    // A count of 5 is less than the 8 places, so position 1 falls back to 0. The count limits the
    // position but not the entries, hence eight names.
    EXPECT_EQ(refreshes.back(), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(runtime.hostBridge.calls.back().first, "getLeaderBoardItemsCount");
    EXPECT_THAT(runtime.hostBridge.calls.back().second, ElementsAre("2"));
}

TEST_F(LeaderboardModelTest, GivesEveryRecordAPlaceHoweverMalformed) {
    // Splitting at semicolons gives five records, two of them empty. Absent fields become empty
    // text and surplus ones are dropped, so later records keep their positions.
    lists[0] = "Ann|a.png|2500000|extra;Bo;;|b.png|;";
    std::vector<std::string> entries;
    for (const auto& entry : model.loader.getUserList(0, 0, 1))
        entries.push_back(
            join({std::to_string(entry->position), entry->userName, entry->userImageURL, entry->userValue}, ","));

    EXPECT_THAT(entries, ElementsAre("0,Ann,a.png,2 M", "1,Bo,,", "2,,,", "3,,b.png,", "4,,,"));
}

} // namespace
} // namespace brelvan
