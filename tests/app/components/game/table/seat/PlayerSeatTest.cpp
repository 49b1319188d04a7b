/*
 * Drives one seat of the game table from outside: the tests feed server messages in their `||`
 * text form into the app fixture and read the seat's named children by path. Most of them watch
 * seat 3, whose usual player has the id 103. The clock moves by advance() or frames(), so the time
 * limits can be checked to the millisecond. Sounds are collected by the audio fake, and
 * takeNames() hands them over and empties its list, so a later check sees just what came after it.
 */
#include "app/support/TableFixture.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

using Texts = std::vector<std::string>;

class PlayerSeatTest : public testing::Test {
protected:
    /// A child of the seat that most tests watch.
    static std::string part(const std::string& path) { return TableFixture::seat(3) + "." + path; }

    TableFixture app;
};

TEST_F(PlayerSeatTest, ShowsItsPlayerUntilTheSeatIsFreed) {
    UserVO nobody = app.player(3);
    // A record without a name stands for no player, although its other fields are still filled.
    nobody.uniq_username = "";
    // Three ways to free the seat: by the player's id, by the seat number, and by a record without
    // a name. The player is seated again in every round, so no round profits from the one before.
    for (const std::string& leave : Texts{"11||103||", "9||3||0||||0||", "13||3||" + app.record(nobody) + "||||"}) {
        app.receive("13||3||" + app.record(app.player(3)) + "||||");
        // The id 104 belongs to somebody else, so seat 3 must stay as it is.
        app.receive("11||104||");
        EXPECT_TRUE(app.isShown(part("userPanel")));
        EXPECT_EQ(app.text(part("userPanel.userNameText")), "Player 3");
        EXPECT_EQ(app.text(part("userMoneyText")), "$20K");
        // The mute is set before the player leaves, so that the last check of the round can tell
        // whether freeing the seat also lifted it.
        app.protocolModel.muteUser("103");
        EXPECT_TRUE(app.protocolModel.isUserMutedByPlaceIndex(3));

        app.receive(leave);
        EXPECT_FALSE(app.isShown(part("userPanel"))) << leave;
        EXPECT_TRUE(app.isShown(part("freeButton")));
        EXPECT_FALSE(app.protocolModel.isUserMutedByPlaceIndex(3));
    }
}

TEST_F(PlayerSeatTest, KeepsThePictureWhenItsPlayerIsSentAgain) {
    app.sit(3);
    app.network.request("/103/picture").respond(FakePictureDecoder::picture(200, 200));
    app.settle();
    // The same player again, as a repeated table state would bring: the loaded picture must not
    // fall back to the default one.
    app.sit(3);
    EXPECT_FALSE(app.isShown(part("userPanel.userImage.defaultPic")));

    // Another player in the same seat must not inherit the picture, so the default one returns
    // until the new one has loaded.
    app.sit(3, app.player(4));
    EXPECT_TRUE(app.isShown(part("userPanel.userImage.defaultPic")));
}

TEST_F(PlayerSeatTest, EachActionHasItsLabelMoneyAndSound) {
    // The money comes from the fourth field: 1500 in the call shows as "$1.5K". A fold and a check
    // carry no amount and leave the "$20K" of the seated player. The 50 in the winner messages
    // must not show.
    const std::tuple<std::string, std::string, std::string, Texts> cases[] = {
        {"16||3||||||||", "FOLD", "$20K", {"fold_sound"}},
        {"20||3||||||||", "CHECK", "$20K", {"check_sound"}},
        {"19||3||0||1500||||||||||", "CALL", "$1.5K", {"call_sound"}},
        {"17||3||0||700||||||||||", "RAISE", "$700", {"raise_sound"}},
        {"21||3||0||0||||||||||", "ALL IN", "$0", {"raise_sound"}},
        {"18||3||50||2000000||", "WINNER", "$2M", {}},
        {"22||3||50||3000000||||||||||", "WINNER", "$3M", {}},
    };
    for (const auto& [message, label, money, sounds] : cases) {
        // Seating the player again clears the label and restores the money for the next case.
        app.sit(3);
        EXPECT_FALSE(app.isShown(part("status")));
        app.receive(message);
        EXPECT_TRUE(app.isShown(part("status"))) << message;
        EXPECT_EQ(app.text(part("status.statusText")), label);
        EXPECT_EQ(app.find<MovieClip>(part("status")).currentFrameLabel(), label);
        EXPECT_EQ(app.text(part("userMoneyText")), money);
        EXPECT_EQ(app.audio.takeNames(), sounds);
    }
    app.receive("18p||3||45||");
    // An amount for seat 4 must not reach seat 3, which keeps its "$45".
    app.receive("18p||4||99||");
    EXPECT_EQ(app.text(part("userMoneyText")), "$45");
}

TEST_F(PlayerSeatTest, TheLabelGoesFourSecondsAfterTheFirstActionAndNeverShowsOnAFreeSeat) {
    // Nobody sits here yet, so the action must leave no label behind.
    app.receive("20||3||||||||");
    EXPECT_FALSE(app.isShown(part("status")));

    app.sit(3);
    app.receive("20||3||||||||");
    app.advance(3000);
    // The second action comes at 3000 ms and must not start the four seconds afresh: the label
    // still shows at 3999 ms and is gone at 4000 ms.
    app.receive("16||3||||||||");
    app.advance(999);
    EXPECT_TRUE(app.isShown(part("status")));
    app.advance(1);
    EXPECT_FALSE(app.isShown(part("status")));
}

TEST_F(PlayerSeatTest, TheUsersTurnRingsWarnsOnceAndRunsOutInTwentySeconds) {
    app.sit(3, app.user());
    app.receive("48||3||");
    EXPECT_EQ(app.audio.takeNames(), Texts{"DingYourTurn"});

    app.advance(12'000);
    // A repeated message for the running turn neither rings again nor restarts the timer. The
    // warning follows by 12,300 ms, and frame 120 is reached at 12,000 + 300 + 7000 + 700 = 20,000
    // ms from the first message.
    app.receive("48||3||");
    EXPECT_EQ(app.audio.takeNames(), Texts{});
    app.advance(300);
    EXPECT_EQ(app.audio.takeNames(), Texts{"timeout_snd"});

    app.advance(7000);
    EXPECT_LT(app.frame(part("timer.coloured.mc")), 120);
    app.advance(700);
    EXPECT_EQ(app.frame(part("timer.coloured.mc")), 120);
    EXPECT_EQ(app.audio.takeNames(), Texts{});
}

TEST_F(PlayerSeatTest, NoWarningFollowsAnotherPlayersTurnOrOneThatTheUserHasPlayed) {
    app.sit(3, app.user());
    app.sit(4);
    app.receive("48||4||");
    app.advance(20'000);
    app.receive("48||3||");
    // The check ends the user's turn, so the 20 seconds that follow must pass without the warning
    // sound.
    app.receive("20||3||||||||");
    app.advance(20'000);
    // Sounds are taken once, at the end, so the list covers both turns: the other player's turn
    // added nothing to it.
    EXPECT_EQ(app.audio.takeNames(), (Texts{"DingYourTurn", "check_sound"}));
}

TEST_F(PlayerSeatTest, AFastTableRunsTheTenSecondTimer) {
    JoinedTableVO table = app.table();
    table.kind_of_table = TableKind::FAST;
    app.joinTable(table);
    app.sit(3);
    app.receive("48||3||");
    EXPECT_FALSE(app.isShown(part("timer")));
    EXPECT_TRUE(app.isShown(part("timerFast")));
    app.advance(9500);
    EXPECT_LT(app.frame(part("timerFast.mc")), 120);
    app.advance(500);
    EXPECT_EQ(app.frame(part("timerFast.mc")), 120);
}

TEST_F(PlayerSeatTest, OpensAndHighlightsItsCardsAtAShowdown) {
    app.sit(3);
    app.sit(4);
    // The references are kept through the whole test, and heights are compared with the starting
    // one, so the layout may move without breaking the checks.
    const DisplayObject& first = app.find(part("playerCards.card1"));
    const DisplayObject& second = app.find(part("playerCards.card2"));
    const double homeY = first.y();

    // The message opens cards for seats 3 and 5. Seat 4 is not in it, so its cards stay hidden.
    app.receive("26||3:Qh,9s;5:2c,2d||");
    EXPECT_TRUE(first.isShown());
    EXPECT_EQ(app.frame(part("playerCards.card1")), 44);
    EXPECT_FALSE(app.isShown(app.seat(4) + ".playerCards"));

    // "3:1,0" marks the first card of seat 3 and not the second: the first rises by 10 at full
    // strength, the second stays in place at half. The message for seat 5 that follows must not
    // undo this.
    app.receive("22||3||0||0||||3:1,0||||||");
    app.receive("22||5||0||0||||5:0,0||||||");
    EXPECT_EQ(std::pair(first.y(), first.alpha()), std::pair(homeY - 10, 1.0));
    EXPECT_EQ(std::pair(second.y(), second.alpha()), std::pair(homeY, 0.5));

    app.receive("15e||3||4||3||");
    EXPECT_FALSE(first.isShown());
    // New cards start level and at full strength, without a trace of the last highlight.
    app.receive("26||3:2c,2d||");
    EXPECT_EQ(std::pair(first.y(), second.alpha()), std::pair(homeY, 1.0));
}

TEST_F(PlayerSeatTest, GiftsSlideHomeAndFitTheirPlace) {
    app.sit(3);
    const DisplayObject& container = app.find(part("giftContainer"));
    const double homeX = container.x();

    app.receive("65||2||3||https://gifts.test/rose.png||");
    app.frames(5);
    EXPECT_EQ(container.x(), homeX - 45);
    app.receive("65||2||3||https://gifts.test/cake.png||");
    app.frames(34);
    EXPECT_EQ(container.x(), homeX - 3);
    // The slide has 3 units left, which needs far fewer than ten frames, so this also shows that
    // it stops at home and does not run past.
    app.frames(10);
    EXPECT_EQ(container.x(), homeX);

    app.network.request("cake.png").respond(FakePictureDecoder::picture(128, 128));
    app.settle();
    EXPECT_NEAR(container.width(), 38, 0.01);
}

} // namespace
} // namespace brelvan
