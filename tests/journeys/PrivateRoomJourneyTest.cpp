/*
 * Creates a room with a password, finds it in the lobby and tries to join, first with a wrong
 * password and then with the right one. The room has to exist before it can be selected, and the
 * selection has to stand before joinTyping() taps the join button.
 */
#include "journeys/DrivenClient.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::string LIST = "screen.tableListPanel.";
const std::string GRID = LIST + "tablesGrid";

class PrivateRoomJourney : public testing::Test {
protected:
    void createRoom() {
        client.tap("screen.lobbyButton");
        client.tap(LIST + "createRoomButton");
        client.tap("privateRoomPopup.createRoomPanel.roomPasswordText");
        client.send("type sesame");
        client.tap("privateRoomPopup.okButton");
        client.waitForScreen("game");
    }

    void selectItInTheLobby() {
        constexpr int ROOM_COLUMN = 1;
        constexpr int ROW_HEIGHT = 30;
        client.tap("screen.lobbyButton");
        client.tap(LIST + "tableTopPanel.tabRadioButton3");
        client.waitFor("the new room", [this] {
            // Walks down the middles of the rows: 15 for the first, 45 for the second, 75 for the
            // third.
            int y = ROW_HEIGHT / 2;
            for (const auto& row : client.send("get " + GRID).at("rows").get<Rows>()) {
                // The list is read afresh on each try. A tap that is not accepted gives false, so
                // the search starts over instead of failing.
                if (row[ROOM_COLUMN] == "My room")
                    return client.ask("tap " + GRID + " 120 " + std::to_string(y))["ok"] == true;
                y += ROW_HEIGHT;
            }
            return false;
        });
    }

    /// The prompt keeps what was typed before.
    void joinTyping(const std::string& letters) {
        client.tap(LIST + "joinTableButton");
        client.tap("privatePasswordPopup.passwordText");
        client.send("type " + letters);
        client.tap("privatePasswordPopup.okButton");
    }

    SandboxProcess sandbox;
    DrivenClient client{sandbox};
};

TEST_F(PrivateRoomJourney, ANewRoomOpensOnlyToItsPassword) {
    client.logIn();
    createRoom();
    selectItInTheLobby();

    joinTyping("ses");
    client.waitForText("messagePopup.messageText", "not the room's password");
    client.tap("messagePopup.okButton");
    // Completes "ses" to "sesame", the password from createRoom().
    joinTyping("ame");
    client.waitForScreen("game");
}

} // namespace
} // namespace brelvan
