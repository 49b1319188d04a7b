/*
 * Sends raw server messages to the connected protocol and compares the signals that come out,
 * written as text in the order of firing. A message is a type followed by fields cut at "||"; the
 * type decides which signals fire, and the fields become their arguments. `expectFirings` runs a
 * table of such pairs over one connection. The last tests cover effects beside the signals: a
 * request sent back, vibration and closing the connection.
 */
#include "framework/net/protocol/ResponseDispatcher.h"

#include "framework/net/protocol/ProtocolFixture.h"

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Six fields parted by ",,", three of them empty. A record may stop short of the later fields, and
// the recorder shows the user by "u1".
const std::string ANN = "Ann,,,,,,,,ann.png,,u1";
const std::string JOINED = "8||12||Den||100||900||4||7||5||10||5||6||9||H||0||0||";

class ResponseDispatcherTest : public ProtocolFixture {
protected:
    struct Case {
        std::string message;
        std::string firings;
    };

    void expectFirings(const std::vector<Case>& cases) {
        for (const auto& [message, firings] : cases) {
            server.send(message);
            EXPECT_EQ(fired(), firings) << message;
        }
    }
};

TEST_F(ResponseDispatcherTest, SessionAndLobbyMessages) {
    // Type "3" gives no list at all, while "4" without tables gives an empty one; otherwise "4"
    // has nine fields per table. In "37" the place stands before its user, counted from 0, so "1;"
    // leaves null at place 0.
    expectFirings({
        {"1||x||Wrong password||", "authorizeResult(false,null,'Wrong password')"},
        {"2||" + ANN + "||", "authorizeResult(true,user:u1,'')"},
        {"3||", "tableListReceive(null)"},
        {"4||", "tableListReceive([])"},
        {"4||1||A||2||9||1||2||10||20||H||2||B||0||5||1||2||10||20||S||", "tableListReceive([table:1,table:2])"},
        {"7||250||Paris||", "lobbyDataChange('Paris','250')"},
        {JOINED, "joinedToTable(table:12) changeDealerAndBlinds(4,5,6,false)"},
        {"8||NG||12||", "joinedToTable(null)"},
        {"37||12,,H||1;" + ANN + "||", "tableContentReceive('12','H',[null,user:u1])"},
        {"49||a&dbstick&b||2||", "showMessageDialog('a||b',false)"},
        {"58||" + ANN + "||", "updateUserInfo(user:u1)"},
        {"60||Shark||3||20||", "unlockAchievement('Shark','3','20')"},
        {"61||3,12||", "showAchievementsDialog(['3','12'])"},
        {"64||", "showPrivatePasswordDialog()"},
    });
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(ResponseDispatcherTest, TableMessages) {
    // The types 17, 19 and 21 carry the same fields and differ in one signal only, so they share
    // both texts.
    const std::string bet = "||3||40||960||75||a&dbcomma&b||5||10||";
    const std::string afterBet =
        "(3,'40','960') userChipsPotChange(3,'40') updatePotValue('75') updateStakeValues('5','10')";
    // Where a message brings a log text, `addToLog` fires first, with the escapes undone. The last
    // field of "47" is passed on still escaped. In "26" the places 0 and 2 are given, so place 1
    // gets an empty entry.
    expectFirings({
        {"9||2||20||" + ANN + "||40||", "placeInfoChange(place:2/20/user:u1/40) userChipsPotChange(2,'40')"},
        {"9||2||20||||40||", "placeInfoChange(place:2/20/null/40) userChipsPotChange(2,'40')"},
        {"11||u1||", "standUpFromTable('u1')"},
        {"13||2||" + ANN + "||a&dbstick&b||", "addToLog('a||b') userJoinedToTable(2,user:u1)"},
        {"14e||As,Kd||2||0,2,||", "showUserCards(2,['As','Kd'],['0','2',''])"},
        {"14ee||", "resetGame()"},
        {"15e||1||2||3||", "updatePotValue('') changeDealerAndBlinds(1,2,3,true)"},
        {"16||3||a&dbstick&b||5||10||", "addToLog('a||b') userFold(3) updateStakeValues('5','10')"},
        {"20||3||checks||5||10||", "addToLog('checks') userCheck(3) updateStakeValues('5','10')"},
        {"17" + bet, "addToLog('a,,b') userRaise" + afterBet},
        {"19" + bet, "addToLog('a,,b') userCall" + afterBet},
        {"21" + bet, "addToLog('a,,b') userAllIn" + afterBet},
        {"18||3||80||1040||", "userWon(3,'80','1040')"},
        {"18p||3||1040||", "updateChips(3,'1040')"},
        {"21e||80||", "transferChipsToCenter('80')"},
        {"22||1||80||1040||1,0||1:0,1||a&dbstick&||b&dbstick&||",
         "addToLog('b||') transferChipsToWinner(1,'80','1040') "
         "showWinningCards(['1','0'],[[],['0','1']],'a&dbstick&')"},
        {"25||2c,3d,4h,||", "showTableCards(['2c','3d','4h'])"},
        {"26||0:As,Kd;2:2c,2d;||", "openUserCards([['As','Kd'],[],['2c','2d']])"},
        {"31x||0:500,,2:70||", "updateUsersMoneyInPlay(['500','','70'])"},
        {"39||é&dbstick&&dbcomma&&dbstick&||", "addToLog('é||,,||')"},
        {"47||2||10||20||900||5||a&dbstick&||", "showBidButtons(2,'10','20','900','5','a&dbstick&')"},
        {"48||4||7||", "currentPlayerIndexChange(4)"},
        {"50||75||60||", "updatePotValue('75') updateTableChips('60') hidePleaseWaitPopup()"},
        {"51||4||", "showCashierDialog(4)"},
        {"52||4||12||a&dbstick&b||", "addToLog('a||b') achievementGot(4,'12')"},
        {"57||2||3000||", "showSitngoPlaceDialog('2','3000')"},
        {"66||1||u1||", "sitOutChange(true,'u1')"},
    });
}

TEST_F(ResponseDispatcherTest, MessagesBetweenPlayers) {
    // The third argument for "55" is chosen by its kind: 3 gives 3, 4 gives 2 and 7 gives 1. In
    // "59" the kind decides the layout: kind 2 begins with two pictures, kind 3 with one picture,
    // a name and an id.
    expectFirings({
        {"30||A&dbstick&||b&dbstick&||4||", "addChatMessage('A&dbstick&','b||',4)"},
        {"55||2||" + ANN + "||", "showHeadsUpDialog(2,user:u1,-1)"},
        {"55||3||||", "showHeadsUpDialog(3,null,3)"},
        {"55||4||||", "showHeadsUpDialog(4,null,2)"},
        {"55||6||||", "showHeadsUpDialog(6,null,4)"},
        {"55||7||||", "showHeadsUpDialog(7,null,1)"},
        {"55||8||||", "showHeadsUpDialog(8,null,5)"},
        {"56||" + ANN + "||1||", "userInfoByPlaceResponse(user:u1,true)"},
        {"56||||true||", "userInfoByPlaceResponse(null,false)"},
        {"59||2||a.png||b.png||Ann||Bob||", "showBuddieRequestDialog(2,'a.png','Ann','','Bob','b.png')"},
        {"59||3||a.png||Ann||u1||x||", "showBuddieRequestDialog(3,'a.png','Ann','u1','','')"},
        {"59||5||a.png||Ann||x||x||", "showBuddieRequestDialog(5,'a.png','Ann','','','')"},
        {"65||0||Ann||Bob||a.png||b.png||rose.png||", "showCofirmGiftDialog(Ann/a.png,Bob/b.png,'rose.png')"},
        {"65||1||3||rose.png||", ""},
        {"65||2||3||rose.png||", "showUserGift(3,'rose.png')"},
    });
}

TEST_F(ResponseDispatcherTest, MalformedMessagesFireWhatTheyCan) {
    // A type must match to the letter, without a zero before it or a space behind. Missing fields
    // read as empty text or 0, and "-2.9" is cut to -2. The place 2000000000 is dropped, for a
    // list filled up to it would need two billion entries.
    expectFirings({
        {"", ""},
        {"014ee||", ""},
        {"14EE||", ""},
        {"14ee ||", ""},
        {"14ee||14ee||", "resetGame()"},
        {"48||x||", "currentPlayerIndexChange(0)"},
        {"48||-2.9||", "currentPlayerIndexChange(-2)"},
        {"2", "authorizeResult(true,null,'')"},
        {"8", "joinedToTable(table:) changeDealerAndBlinds(0,0,0,false)"},
        {"9", "placeInfoChange(place://null/) userChipsPotChange(0,'')"},
        {"16||3", "addToLog('') userFold(3) updateStakeValues('','')"},
        {"25", "showTableCards([])"},
        {"26||2000000000:As||", "openUserCards([])"},
        {"37", "tableContentReceive('','',[])"},
    });
}

TEST_F(ResponseDispatcherTest, AsksForTheTableInfoAfterAJoinWhenToldTo) {
    protocol.isGetTableInfoOnJoinTable = true;
    // A refused join has no table to ask about, so only the second message may cause a request.
    server.send("8||NG||");
    server.send(JOINED);
    EXPECT_THAT(server.takeRequests(), ElementsAre("6||12||"));
}

TEST_F(ResponseDispatcherTest, VibratesBeforeOfferingChoicesThatTheUserMustMake) {
    std::vector<std::size_t> vibrationsSoFar;
    // Counts the vibrations at the moment the signal fires. States 1, 2 and 3 each add one
    // beforehand, giving 0, 1, 2, 3, 3; vibrating after the signal would give 0, 0, 1, 2, 3.
    subscriptions.add(protocol.showBidButtonsSignal(),
                      [&] { vibrationsSoFar.push_back(runtime.system.vibrations.size()); });
    for (const std::string state : {"0", "1", "2", "3", "4"})
        server.send("47||" + state + "||");
    protocol.isVibrationOn = [] { return false; };
    server.send("47||2||");
    EXPECT_THAT(vibrationsSoFar, ElementsAre(0, 1, 2, 3, 3, 3));
    EXPECT_THAT(runtime.system.vibrations, testing::Each(400));
}

TEST_F(ResponseDispatcherTest, AReloadMessageClosesForGoodUnlessTheListenerIsToDoThat) {
    // With the flag set the dialog's signal fires alone; without it `disconnect()` comes first.
    protocol.isDontChangeReconnectFlag = true;
    expectFirings({{"49||Bye||1||", "showMessageDialog('Bye',true)"}});
    EXPECT_TRUE(protocol.isReconnect);

    protocol.isDontChangeReconnectFlag = false;
    expectFirings({{"49||Bye||1||", "disconnect() showMessageDialog('Bye',true)"}});
    // Lets time pass, so that a reconnection still pending would get its chance to fire signals.
    runtime.advance(60'000);
    EXPECT_EQ(fired(), "");
}

TEST_F(ResponseDispatcherTest, TheRestOfAMessageFiresAfterAListenerHasDroppedTheSocket) {
    // Tears the connection down in the middle of dispatching. The fields not yet used must outlive
    // the socket, or the signals that follow would lose their 3, 5 and 10.
    subscriptions.add(protocol.addToLogSignal(), [this] { protocol.destroy(); });
    expectFirings(
        {{"16||3||folds||5||10||", "addToLog('folds') disconnect() userFold(3) updateStakeValues('5','10')"}});
}

} // namespace
} // namespace brelvan
