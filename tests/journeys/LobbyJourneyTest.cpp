/*
 * Plays one long session against a running sandbox: sign in, change casino, open the lobby, switch
 * tabs, filter, sort, preview two tables and open the friends drawer. The steps share one client
 * and depend on their order, since each begins on the screen, tab and filters that the one before
 * left behind. Changes are awaited by polling rather than read straight after a tap, because the
 * new state takes a while to arrive.
 */
#include "journeys/DrivenClient.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace brelvan {
namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Unscoped, so that a name can index a row directly. The order must be that of the grid's cells.
enum Column { ID, ROOM, STAKES, PLAYERS };

const std::string LIST = "screen.tableListPanel.";
const std::string GRID = LIST + "tablesGrid";
const std::string PREVIEW = "screen.miniTableViewer";
const std::string FRIENDS = "screen.buddiePanel";
// The frame on which a drawer counts as fully open; see openDrawer().
constexpr int OPEN_DRAWER_FRAME = 18;

/// A new player's way from the login screen through everything that the lobby offers.
class LobbyJourney : public testing::Test {
protected:
    void signInAndChangeCasino() {
        _client.logIn();
        EXPECT_THAT(_client.text("screen.userPanel.userNameText"), testing::HasSubstr("Alex"));
        EXPECT_EQ(_client.text("screen.userPanel.balanceText"), "$10,000,000");
        _client.waitForShown("screen.userPanel.userImage.defaultPic", false);

        _client.tap("screen.userPanel.casino01");
        _client.tap("screen.selectCasino.casino02");
        // The login screen in between may pass too quickly to be seen.
        _client.waitForScreen("start");
        _client.waitForText("screen.userPanel.balanceText", "$10,000,000");
    }

    void openLobby() {
        _client.tap("screen.lobbyButton");
        _client.waitForText("screen.welcomePanel.welcomeText", "Welcome Alex");
        _client.waitForShown("screen.welcomePanel.userImage.defaultPic", false);
        waitForTables("hold'em", [this] { return lists(ROOM, "Emerald Room"); });
    }

    void switchTabs() {
        _client.tap(LIST + "tableTopPanel.tabRadioButton2");
        // The second half matters: the former tab's rows may still be in the grid, and they must
        // be gone.
        waitForTables("sit-and-go", [this] { return lists(ROOM, "The Duel") && !lists(ROOM, "Emerald Room"); });
        EXPECT_EQ(_client.get(LIST + "columnLabelsBar")["frame"], 2);

        _client.tap(LIST + "tableTopPanel.tabRadioButton1");
        // Both a full and an empty table must be listed here, or filter() would have nothing to
        // take away.
        waitForTables("full and empty", [this] { return lists(PLAYERS, "9/9") && lists(PLAYERS, "0/6"); });
    }

    void filter() {
        _client.tap(LIST + "hideFullCheckBox");
        // The empty tables must still be there, as a grid with no rows would pass the first half
        // alone.
        waitForTables("no full", [this] { return !lists(PLAYERS, "9/9") && lists(PLAYERS, "0/6"); });
        _client.tap(LIST + "hideEmptyCheckBox");
        waitForTables("no empty", [this] { return !lists(PLAYERS, "0/6") && lists(ROOM, "Emerald Room"); });
    }

    void sortById() {
        // The server's answer to a filter may still be on its way, and every new list is sorted by players.
        _client.waitFor("a list that stays sorted by id", [this] {
            // Taps anew on each try, then waits before it looks, so that a late list shows up as
            // unsorted and leads to another try.
            _client.tap(LIST + "sortButton1");
            _client.send("wait 500");
            // Compares numbers, not text: as text, "10" would come before "9".
            return std::ranges::is_sorted(rows(), {}, [](const Row& row) { return std::stoi(row[ID]); });
        });
        EXPECT_EQ(rows().front()[ROOM], "Emerald Room");
    }

    /// The rows have moved when the same spot selects another table.
    void previewAndScroll() {
        // A height of 15 is the middle of the first row, if rows are 30 high.
        _client.send("tap " + GRID + " 120 15");
        openDrawer(PREVIEW);
        _client.waitFor("the six players of the first table", [this] { return previewedPlayers().size() == 6; });
        const auto firstPlayers = previewedPlayers();

        _client.tap(PREVIEW + ".panel_mc.mc.closeButton");
        _client.waitForShown(PREVIEW + ".panel_mc", false);
        _client.send("drag " + GRID + " 0 -120");
        _client.send("tap " + GRID + " 120 15");
        openDrawer(PREVIEW);
        _client.waitFor("the players of another table", [&] {
            const auto players = previewedPlayers();
            // A panel that is still empty also differs from the first players, so it must not
            // count as another table.
            return !players.empty() && players != firstPlayers;
        });
    }

    void openFriends() {
        openDrawer(FRIENDS);
        const std::string card = FRIENDS + ".buddiePanel_mc.buddieContainer.buddie0";
        _client.waitForText(card + ".tableNameText", "Las Vegas id: ");
        _client.waitForShown(card + ".userImage.defaultPic", false);
        EXPECT_TRUE(_client.isShown(card + ".joinButton"));
    }

private:
    Rows rows() { return _client.get(GRID)["rows"]; }

    // Compares whole cells, so "0/6" does not match "10/6". Without rows the answer is false.
    bool lists(Column column, const std::string& text) {
        return std::ranges::any_of(rows(), [&](const Row& row) { return row[column] == text; });
    }

    void waitForTables(const std::string& which, const std::function<bool()>& condition) {
        _client.waitFor(which + " tables", condition);
    }

    void openDrawer(const std::string& drawer) {
        _client.tap(drawer + ".hitArea_mc");
        // The tap is sent once; only the frame is asked for again until it fits.
        _client.waitFor(drawer + " to open", [&] { return _client.get(drawer)["frame"] == OPEN_DRAWER_FRAME; });
    }

    // Goes through seats 0 to 8 and leaves out those without a visible name, so the names come in
    // seat order and two results can be compared directly.
    std::vector<std::string> previewedPlayers() {
        std::vector<std::string> names;
        for (int seat = 0; seat < 9; ++seat) {
            const std::string name = PREVIEW + ".panel_mc.mc.p" + std::to_string(seat) + ".userPanel.userNameText";
            if (_client.isShown(name))
                names.push_back(_client.text(name));
        }
        return names;
    }

    // Must stay above the client, which is built from it and destroyed before it.
    SandboxProcess _sandbox;
    DrivenClient _client{_sandbox};
};

TEST_F(LobbyJourney, FromSigningInToTheFriendsDrawer) {
    signInAndChangeCasino();
    openLobby();
    switchTabs();
    filter();
    sortById();
    previewAndScroll();
    openFriends();
}

} // namespace
} // namespace brelvan
