/*
 * Checks the drawer that shows who sits at the table selected in the lobby's list. A tap on a row
 * selects a table and asks for its players, the answer fills the nine seats, and a free seat or
 * the view button asks to join. The constructor lists tables 7 and 8 before it opens the drawer,
 * and nothing is selected until a test taps a row.
 */
#include "app/components/lobby/LobbyFixture.h"

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string VIEWER = "screen.miniTableViewer.panel_mc.mc";

class MiniTableViewerTest : public LobbyFixture {
protected:
    MiniTableViewerTest() {
        listTables({{7}, {8}});
        app.tap("screen.miniTableViewer.hitArea_mc");
        app.advance(PAUSE);
    }

    /// For each seat the player's name, and "+" where it offers to join.
    static std::string seats() {
        std::string shown;
        for (int index = 0; index < 9; ++index) {
            const std::string seat = VIEWER + ".p" + std::to_string(index);
            if (AppFixture::isShown(seat + ".userPanel"))
                shown += AppFixture::text(seat + ".userPanel.userNameText");
            if (AppFixture::isShown(seat + ".emptyUserButton"))
                shown += "+";
        }
        return shown;
    }

    // One entry of the answer, the seat number and the player's record. Several are joined with
    // "::".
    static std::string player(int seat, const std::string& name) {
        return std::to_string(seat) + ";" + AppFixture::record(AppFixture::user(name, name));
    }
};

TEST_F(MiniTableViewerTest, ShowsWhoSitsAtTheSelectedTable) {
    EXPECT_EQ(seats(), "+++++++++");
    tapRow(0);
    // Ann has seat 0 and Bo seat 4, so seats 1 to 3 and 5 to 8 offer to join. Seat 9 lies past the
    // last one, 8, and Cy must show nowhere.
    app.receive("37||7,,H||" + player(0, "Ann") + "::" + player(4, "Bo") + "::" + player(9, "Cy") + "||");
    EXPECT_EQ(seats(), "Ann+++Bo++++");

    tapRow(1);
    // The old players must go at once, before the new table's answer is there.
    EXPECT_EQ(seats(), "+++++++++");
}

TEST_F(MiniTableViewerTest, AFreeSeatAndTheViewButtonJoinTheSelectedTable) {
    app.tap(VIEWER + ".viewTableButton");
    EXPECT_THAT(app.takeRequests(), IsEmpty());

    tapRow(1);
    app.tap(VIEWER + ".viewTableButton");
    app.tap(VIEWER + ".p8.emptyUserButton");
    // Selecting the row asks who sits there, then the button and the free seat each ask to join.
    EXPECT_THAT(app.takeRequests(), ElementsAre("17x||8||", "5||8||", "5||8||"));
}

TEST_F(MiniTableViewerTest, OnlyASwipeToTheRightClosesTheDrawer) {
    // The swipe to the left comes first, as it must leave the drawer open for the one to the
    // right.
    for (const auto& [distance, isOpen] : {std::pair{-150.0, true}, {150.0, false}}) {
        app.drag(app.find(VIEWER), {distance, 0});
        app.advance(PAUSE);
        EXPECT_EQ(app.isShown(VIEWER), isOpen);
    }
}

} // namespace
} // namespace brelvan
