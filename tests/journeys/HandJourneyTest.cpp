#include "journeys/DrivenClient.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

const std::string STRIP = "screen.bottomPanel.";
const std::string BID = STRIP + "bidPanel.";
const std::string CHAT = STRIP + "chatPanel.";
const std::string DEALER_LOG = STRIP + "historyPanel.panel_mc.historyText";
const std::string OWN_SEAT = "screen.pokerTable.seat0.";
const std::string BOARD = "screen.pokerTable.tableAnimations.tableCards.";
const std::string BALANCE = "screen.topBar.currencyText";

/// One hand against the lone bot of a table for two. No hand is dealt there before the player sits, so the seed decides
/// everything: the bot calls a raise and then checks, and the player's ace wins.
class HandJourney : public testing::Test {
protected:
    void joinTheTableForTwo() {
        const std::string list = "screen.tableListPanel.";
        _client.logIn();
        _client.tap("screen.lobbyButton");
        // A list that is still arriving undoes the sorting.
        _client.waitFor("the table to be the fourth by id", [&] {
            _client.tap(list + "sortButton1");
            _client.send("wait 500");
            const auto rows = _client.get(list + "tablesGrid")["rows"];
            return rows.size() > 3 && rows[3][1] == "Face to Face";
        });
        _client.tap(list + "tablesGrid 120 105");
        _client.tap(list + "joinTableButton");
        _client.waitForText(STRIP + "roomInfoPanel.roomNameText", "Face to Face");
    }

    void chat() {
        _client.tap(CHAT + "panelShowButton");
        _client.tap(CHAT + "panel_mc.textInput");
        _client.send("type good <luck>");
        _client.send("key enter");
        _client.waitForText(CHAT + "panel_mc.chatText", "Alex: good <luck>");
        _client.tap(CHAT + "panelShowButton");
    }

    void buyIn() {
        _client.tap(OWN_SEAT + "freeButton");
        _client.tap("cashierDialog.buyinSlider.minusButton");
        _client.tap("cashierDialog.okButton");
        _client.waitForText(BALANCE, "$9,965,000");
    }

    void raiseBeforeTheFlop() {
        _client.waitForEffect("sound DingYourTurn");
        _client.tap(BID + "raiseSlider.plusButton");
        EXPECT_EQ(_client.text(BID + "callText"), "$100");
        _client.tap(BID + "raiseButton");
        _client.waitForText(DEALER_LOG, "Alex raises to $600");
    }

    void checkToTheShowdown() {
        for (const std::string lastCard : {"card3", "card4", "card5"}) {
            _client.waitForShown(BID + "checkButton");
            _client.waitForShown(BOARD + lastCard);
            EXPECT_EQ(_client.text(STRIP + "potValueText"), "Pot: $1,200");
            EXPECT_EQ(_client.text(STRIP + "handText"), lastCard == "card5" ? "One Pair" : "High Card");
            _client.tap(BID + "checkButton");
        }
        _client.waitForText(DEALER_LOG, "Alex wins $1,200 with One Pair, Jacks");
    }

    void leaveWithTheWinnings() {
        _client.tap("screen.standUpButton");
        _client.waitForShown(OWN_SEAT + "freeButton");
        // The next hand's blind may have been posted already, but it is less than the $600 won.
        _client.waitForText(BALANCE, "$10,000,");
        EXPECT_NE(_client.text(BALANCE), "$10,000,000");
        _client.tap("screen.lobbyButton");
        _client.waitForScreen("lobby");
    }

private:
    const SandboxProcess _sandbox{{"--seed", "3", "--fast"}};
    DrivenClient _client{_sandbox};
};

TEST_F(HandJourney, BuysInWinsAShowdownAndReturnsToTheLobby) {
    joinTheTableForTwo();
    chat();
    buyIn();
    raiseBeforeTheFlop();
    checkToTheShowdown();
    leaveWithTheWinnings();
}

} // namespace
} // namespace brelvan
