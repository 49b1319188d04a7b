/*
 * Covers the lobby's table list: the tabs that choose the kind of game, sorting, filters,
 * refreshing, selecting and joining. A tab or the refresh button sends a request, the fixture's
 * listTables() plays the server's answer, and the tests compare the rows of the grid or the next
 * requests. As listTables() also discards requests, whatever a test wants to see must be taken
 * before it is called or caused after it.
 */
#include "app/components/lobby/LobbyFixture.h"

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableListPanelTest : public LobbyFixture {
protected:
    // The ids in the order shown, read from the first column.
    static std::vector<int> ids() {
        std::vector<int> shown;
        for (const auto& row : grid().rows())
            shown.push_back(std::stoi(row.front()));
        return shown;
    }
};

TEST_F(TableListPanelTest, EachTabAsksForItsKindOnceAndEveryVisitStartsOnHoldem) {
    const std::string tabs = LIST + "tableTopPanel.";
    EXPECT_THAT(app.takeRequests(), ElementsAre("3||H||"));

    for (const auto& [number, kind] : {std::pair<std::string, std::string>{"3", "P"}, {"4", "V"}, {"2", "S"}}) {
        app.tap(tabs + "tabRadioButton" + number);
        // The second tap hits the tab that is already chosen and must not ask again.
        app.tap(tabs + "tabRadioButton" + number);
        EXPECT_THAT(app.takeRequests(), ElementsAre("3||" + kind + "||"));
        EXPECT_EQ(app.frame(tabs + "tabLabel" + number), 2);
        EXPECT_EQ(app.frame(tabs + "tabLabel1"), 1);

        listTables({{1}});
        EXPECT_EQ(app.frame(LIST + "columnLabelsBar"), kind == "S" ? 2 : 1);
    }

    // The loop ended on the tab for "S", yet the new visit must ask for "H".
    leaveAndReturn();
    EXPECT_THAT(app.takeRequests(), ElementsAre("3||H||"));
}

TEST_F(TableListPanelTest, SortsIdsAsNumbersAndTheRestAsText) {
    // Ids and player counts are picked so that the order as numbers differs from the order as
    // text.
    const std::vector<Table> tables = {{100, "0", "9", "b"}, {9, "10", "10", "C"}, {10, "3", "9", "a"}};
    listTables(tables);
    EXPECT_THAT(grid().rows().front(), ElementsAre("10", "a", "$50/$100", "3/9", "$2K", "$20K"));
    // A new list is ordered by its players column as text, descending: "3/9" comes before "10/10",
    // and "0/9" is last.
    EXPECT_THAT(ids(), ElementsAre(10, 9, 100));

    // Column 4 now turns to ascending. Column 1 compares numbers, so 9 comes before 10 and 100,
    // and its second tap reverses that. Column 2 compares text, where the capital "C" comes before
    // "a" and "b".
    const std::pair<std::string, std::vector<int>> taps[] = {
        {"sortButton4", {100, 9, 10}},
        {"sortButton1", {9, 10, 100}},
        {"sortButton1", {100, 10, 9}},
        {"sortButton2", {9, 10, 100}},
    };
    for (const auto& [button, expected] : taps) {
        app.tap(LIST + button);
        EXPECT_EQ(ids(), expected) << button;
    }

    // A new list drops the chosen sorting and goes back to the starting order.
    listTables(tables);
    EXPECT_THAT(ids(), ElementsAre(10, 9, 100));
}

TEST_F(TableListPanelTest, FiltersActAtOnceAndOutlastTheVisit) {
    listTables({{1, "0"}, {2, "5"}, {3, "9"}});
    app.tap(LIST + "hideEmptyCheckBox");
    EXPECT_THAT(ids(), ElementsAre(3, 2));
    app.tap(LIST + "hideFullCheckBox");
    EXPECT_THAT(ids(), ElementsAre(2));

    leaveAndReturn();
    listTables({{1, "0"}, {2, "5"}, {3, "9"}});
    // This tap clears the filter kept from the last visit. Table 1 returns, while the full table 3
    // stays hidden by the other filter, which was also kept.
    app.tap(LIST + "hideEmptyCheckBox");
    EXPECT_THAT(ids(), ElementsAre(2, 1));
}

TEST_F(TableListPanelTest, RefreshesOnTheButtonAndOnALoginButNotWithoutAUser) {
    app.takeRequests();
    app.tap(LIST + "refreshRoomsButton");
    app.receive("2||" + AppFixture::record(AppFixture::user()) + "||");
    EXPECT_THAT(app.takeRequests(), ElementsAre("3||H||", "3||H||"));

    // The refusal removes the user, and without one the button must send nothing.
    app.receive("1||refused||");
    app.tap(LIST + "refreshRoomsButton");
    EXPECT_THAT(app.takeRequests(), IsEmpty());
}

TEST_F(TableListPanelTest, SelectsWithATapAndJoinsWithTheButtonOrADoubleTap) {
    listTables({{7, "1"}, {8, "2"}});
    // With no row selected, the button asks for table 0.
    app.tap(LIST + "joinTableButton");
    tapRow(0);
    // The wait keeps the next tap from counting as a double tap. That tap hits the selected row
    // and must not ask for its players again. Row 0 is table 8, as it has more players than table
    // 7.
    app.advance(PAUSE);
    tapRow(0);
    app.tap(LIST + "joinTableButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("5||0||", "17x||8||", "5||8||"));

    tapRow(1);
    tapRow(1);
    EXPECT_THAT(app.takeRequests(), ElementsAre("17x||7||", "5||7||"));
}

TEST_F(TableListPanelTest, AsksAgainWhoSitsAtTheTableChosenOnThePreviousVisit) {
    listTables({{7}});
    tapRow(0);
    leaveAndReturn();
    // This discards the question from the first visit, so the request seen at the end can come
    // from the second tap alone.
    listTables({{7}});
    tapRow(0);
    EXPECT_THAT(app.takeRequests(), ElementsAre("17x||7||"));
}

TEST_F(TableListPanelTest, ADragScrollsWithoutSelecting) {
    // Forty rows are more than the grid can show, which gives it room to scroll.
    listTables(std::vector<Table>(40, {1}));
    app.drag(grid(), {0, -150});
    EXPECT_NEAR(grid().verticalScrollPosition(), 135, 15);
    EXPECT_THAT(app.takeRequests(), IsEmpty());
}

} // namespace
} // namespace brelvan
