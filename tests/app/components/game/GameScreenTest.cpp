/*
 * Checks the game screen as a whole, through messages from a simulated server and taps on the
 * running app. The first tests follow entering, leaving, sitting and changing tables, where the
 * screen waits for the server's word before it changes. Others cover dialogs, seasonal scenery and
 * chip values. The last two put load on it: one leaves in the middle of animations and looks for
 * anything still running, the other feeds it thousands of random messages.
 */
#include "app/components/game/GameScreen.h"

#include "app/support/TableFixture.h"
#include "framework/lite/managers/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brelvan {
namespace {

using Texts = std::vector<std::string>;

// Looks for one whole request among others, for moments when the app may send more than the one of
// interest.
bool has(const Texts& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

TEST(GameScreen, AsksForItsTableAndLeavesOnlyWhenTheServerSaysSo) {
    AppFixture app;
    app.signIn();
    // The flag is set before the join, and the audio manager is expected to be off once the table
    // is on screen.
    MainConstants::sounds = false;
    app.joinTable();
    EXPECT_TRUE(has(app.takeRequests(), "6||5||"));
    EXPECT_FALSE(app.managers().audioManager()->audioOn());

    app.tap("screen.lobbyButton");
    EXPECT_EQ(app.takeRequests(), Texts{"9||"});
    // The tap merely asks to leave. The screen changes when the server's answer arrives in the
    // message below.
    EXPECT_EQ(app.screenId(), "game");
    app.receive("2||" + app.record(app.user()) + "||");
    EXPECT_EQ(app.screenId(), "lobby");
}

TEST(GameScreen, OffersToStandUpWhileTheUserSits) {
    TableFixture app;
    app.sit(3);
    EXPECT_FALSE(app.isShown("screen.standUpButton"));

    // Another player's sitting down did not bring up the button; the user's own does.
    app.sit(0, app.user());
    app.tap("screen.standUpButton");
    EXPECT_TRUE(has(app.takeRequests(), "7||"));
    app.receive("11||77||");
    EXPECT_FALSE(app.isShown("screen.standUpButton"));
}

TEST(GameScreen, AJoinRebuildsItOnTheSameConnectionAndARefusalChangesNothing) {
    TableFixture app;
    app.fillSeats();
    const auto firstTable = app.lookUp("screen.pokerTable");
    app.receive("8||NG||");
    EXPECT_EQ(app.lookUp("screen.pokerTable"), firstTable);
    // A refusal must not clear the model either: the user still sits at the first table.
    EXPECT_TRUE(app.protocolModel.isUserSitted());

    JoinedTableVO next = app.table();
    next.table_id = "6";
    next.kind_of_table = TableKind::SITNGO;
    app.joinTable(next);
    EXPECT_EQ(app.screenId(), "game");
    EXPECT_NE(app.lookUp("screen.pokerTable"), firstTable);
    EXPECT_EQ(app.frame("screen.tableBackground"), 2);
    EXPECT_FALSE(app.protocolModel.isUserSitted());
    EXPECT_TRUE(has(app.takeRequests(), "6||6||"));
    // The second table was joined over the existing connection. Changing the casino, as done
    // below, is what drops it.
    EXPECT_EQ(app.network.socket().connectCount, 1);

    app.model.setCurrentCasinoIndex(0, false);
    EXPECT_EQ(app.screenId(), "preloader");
    EXPECT_FALSE(app.protocolModel.isConnected());
}

TEST(GameScreen, AfterARefusedJoinTheTableOnScreenStillTakesTheUsersSeat) {
    TableFixture app;
    app.receive("8||NG||");
    app.takeRequests();
    app.tap(app.seat(3) + ".freeButton");
    app.tap("cashierDialog.okButton");
    // The 5 is the id of the table on screen and the 3 the seat tapped. A refused join must not
    // have replaced or cleared that table id.
    EXPECT_EQ(app.takeRequests(), Texts{"4||5||3||40000||0||"});
}

TEST(GameScreen, OpensPlayersDialogsOnlyWhileItIsShown) {
    const std::pair<std::string, std::string> cases[] = {
        {"56||" + AppFixture::record(TableFixture::player(1)) + "||0||", "profileDialog"},
        {"59||3||https://pictures.test/a||Ann||101||", "buddieRequestPopup"},
        {"65||0||Ann||Tess||a||b||c||", "giftDialog"},
    };
    TableFixture app;
    for (const auto& [message, popup] : cases) {
        app.joinTable();
        app.receive(message);
        EXPECT_EQ(app.popups(), Texts{popup});

        app.openLobby();
        // The same message that opened a dialog at the table is ignored in the lobby. The empty
        // list also shows that the dialog opened at the table did not follow the user there.
        app.receive(message);
        EXPECT_EQ(app.popups(), Texts{});
    }
}

TEST(GameScreen, DecoratesTheRoomForTheSeason) {
    // Rows give month, day and expected frame, placed on both sides of each change: frame 2 holds
    // from 6 to 27 December, frame 3 on 31 December and 1 January, and frame 1 on the other dates
    // tried.
    const std::tuple<int, int, int> cases[] = {{12, 5, 1},  {12, 6, 2}, {12, 27, 2}, {12, 28, 1}, {12, 30, 1},
                                               {12, 31, 3}, {1, 1, 3},  {1, 2, 1},   {1, 31, 1},  {11, 10, 1}};
    AppFixture app;
    for (const auto& [month, day, frame] : cases) {
        app.clock.date = {2025, month, day};
        // Joining again rebuilds the screen, which is how the new date takes effect.
        app.joinTable();
        EXPECT_EQ(app.frame("screen.tableBackground.accessory"), frame) << day << "." << month;
    }
}

TEST(GameScreen, FitsTheChipsToTheSmallBlind) {
    AppFixture app;
    JoinedTableVO table = app.table();
    table.small_blind = "50";
    app.joinTable(table);
    EXPECT_EQ(ChipsPot::COINS, (std::to_array<double>({10, 20, 50, 100, 200, 1e3, 2e3, 5e3, 1e4, 2e4, 5e4, 1e5, 2e5,
                                                       1e6, 2e6, 5e6, 1e7})));

    // A blind of 100 still gets chips from 10, while 101 already starts at 100. Text that is
    // empty, negative, not a number or too large for a double falls back to 1.
    const std::pair<std::string, double> cases[] = {{"10", 1},   {"100", 10}, {"101", 100}, {"", 1},
                                                    {"-500", 1}, {"x", 1},    {"1e999", 1}};
    for (const auto& [smallBlind, smallestChip] : cases) {
        table.small_blind = smallBlind;
        app.joinTable(table);
        EXPECT_EQ(ChipsPot::COINS.front(), smallestChip) << smallBlind;
    }
}

TEST(GameScreen, LeavingInTheMiddleOfEverythingLeavesNothingRunning) {
    AppFixture app;
    app.openLobby();
    app.advance(1000);
    // The baseline is taken after the lobby has had 1000 to settle, and the same wait precedes the
    // second count, so the two can be compared.
    const std::size_t listenersInLobby = SignalBase::liveListenerCount();

    app.joinTable();
    for (const std::string& message : Texts{"9||0||0||" + app.record(app.user()) + "||900||", "14e||As,Kh||0||0,1,2||"})
        app.receive(message);
    // Lets the first messages get partway, so that those below arrive, and the screen is then
    // left, while things are still moving.
    app.advance(200);
    for (const char* message :
         {"19||1||800||1||1||x||1||2||", "21e||800||", "25||Ah,Ts,Kd||", "48||0||", "65||2||0||g||"})
        app.receive(message);
    app.openLobby();
    // Throws away the sounds played so far. A name found after the long wait would come from
    // something that outlived the screen.
    app.audio.takeNames();
    app.advance(1000);

    EXPECT_EQ(SignalBase::liveListenerCount(), listenersInLobby);
    EXPECT_FALSE(DisplayObject::enterFrameSignal().hasListeners());
    EXPECT_FALSE(DisplayObject::exitFrameSignal().hasListeners());
    app.advance(30'000);
    EXPECT_EQ(app.audio.takeNames(), Texts{});
}

TEST(GameScreen, BearsAnyTableMessageInAnyOrder) {
    const Texts codes = {"9",  "11", "13", "14e", "14ee", "15e", "16", "17", "18", "18p",
                         "19", "20", "21", "21e", "22",   "25",  "26", "48", "50", "65"};
    // Mixes plausible values with ones a handler must refuse or survive: seats out of range,
    // negative and overflowing numbers, non-numbers, malformed card and seat lists, non-ASCII text
    // and whole player records.
    const Texts fields = {"",
                          "0",
                          "2",
                          "8",
                          "9",
                          "-1",
                          "99999999999",
                          "-500",
                          "0.5",
                          "NaN",
                          "1e308",
                          "Infinity",
                          "77",
                          "10000000000000000",
                          "As,Zz,,1",
                          "1,0,1,1,1,1,1",
                          "0,x,44,",
                          "0:As;9:Kd,Kh;70:2c,2d",
                          "é",
                          AppFixture::record(AppFixture::user()),
                          AppFixture::record(TableFixture::player(1))};
    TableFixture app;
    const auto anyOf = [&](const Texts& texts) {
        // The cast cuts off the fraction: with 20 codes, 0.5 picks index 10 and 0.99 picks 19. The
        // index stays inside the list as long as next() stays below 1.
        return texts[static_cast<std::size_t>(app.random.next() * static_cast<double>(texts.size()))];
    };
    for (int round = 0; round < 3000; ++round) {
        std::string message = anyOf(codes) + "||";
        // The number of fields runs from 0 to 7 and the pause below from 0 to 160. As 8 and 5
        // share no divisor, all 40 pairings come up, including messages with no time at all
        // between them.
        for (int field = 0; field < round % 8; ++field)
            message += anyOf(fields) + "||";
        app.receive(message);
        app.advance(round % 5 * 40);
    }

    // Gives whatever the last messages started time to finish, so a frame listener found
    // afterwards is one that would never have gone.
    app.advance(30'000);
    EXPECT_EQ(app.screenId(), "game");
    EXPECT_FALSE(DisplayObject::enterFrameSignal().hasListeners());
    EXPECT_FALSE(DisplayObject::exitFrameSignal().hasListeners());
}

} // namespace
} // namespace brelvan
