/*
 * Checks the popup for friend requests and the news about them, which both arrive as message 59
 * with a type in its second field. Type 3 is a request that the player answers with one of three
 * buttons, while the other known types just inform and are closed without a reply. The constructor
 * joins a table and clears the requests, so the later checks see what the popup sent and nothing
 * else.
 */
#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuddieRequestPopupTest : public testing::Test {
protected:
    BuddieRequestPopupTest() {
        app.joinTable();
        app.takeRequests();
    }

    static std::string inner(const std::string& name) { return "buddieRequestPopup.mc." + name; }
    void beAskedBy(const std::string& id) { app.receive("59||3||https://faces.test/bo||Bo||" + id + "||"); }

    AppFixture app;
};

TEST_F(BuddieRequestPopupTest, EachButtonAnswersTheLatestRequestOnce) {
    const std::pair<std::string, std::string> answers[] = {
        {"approveButton", "59||4||9||"}, {"ignoreButton", "59||6||9||"}, {"closeButton", "59||5||9||"}};
    for (const auto& [button, request] : answers) {
        // The request from 8 is replaced by the one from 9 while still open. The answer must name
        // 9, and 8 gets none.
        beAskedBy("8");
        beAskedBy("9");
        EXPECT_EQ(app.text(inner("senderUserPanel.userNameText")), "Bo");
        EXPECT_FALSE(app.isShown(inner("okButton")));

        app.tap(inner(button));
        EXPECT_THAT(app.takeRequests(), ElementsAre(request));
        EXPECT_THAT(app.popups(), IsEmpty());
    }
}

TEST_F(BuddieRequestPopupTest, NewsReplacesAnOpenRequestAndNeedsNoAnswer) {
    // The frame does not follow the type number: type 6 shows frame 3, and type 7 shows frame 6.
    const struct {
        int type;
        int frame;
        bool hasNamePlate;
    } cases[] = {{2, 1, true}, {4, 4, false}, {5, 5, true}, {6, 3, true}, {7, 6, false}};
    for (const auto& [type, frame, hasNamePlate] : cases) {
        SCOPED_TRACE(type);
        // A request is open when the news arrives, so its approve button must vanish with it.
        beAskedBy("9");
        app.receive("59||" + std::to_string(type) + "||a||b||c||d||");
        EXPECT_EQ(app.frame("buddieRequestPopup.mc"), frame);
        EXPECT_EQ(app.isShown(inner("senderUserPanel.senderTextBackground")), hasNamePlate);
        EXPECT_EQ(app.isShown(inner("receiverUserPanel")), type == 2);
        EXPECT_FALSE(app.isShown(inner("approveButton")));
        EXPECT_TRUE(app.isShown(inner("okButton")));

        // The same button that refuses an open request must send nothing here.
        app.tap(inner("closeButton"));
        EXPECT_THAT(app.takeRequests(), IsEmpty());
    }
}

TEST_F(BuddieRequestPopupTest, ASentRequestShowsBothPlayers) {
    app.receive("59||2||https://faces.test/tess||https://faces.test/bo||Tess||Bo||");

    EXPECT_EQ(app.text(inner("senderUserPanel.userNameText")), "Tess");
    EXPECT_EQ(app.text(inner("receiverUserPanel.userNameText")), "Bo");
    // One picture is on its way for each of the two players.
    EXPECT_EQ(app.network.pending("faces.test").size(), 2U);
}

TEST_F(BuddieRequestPopupTest, AnUnknownTypeLeavesNothingShowing) {
    beAskedBy("9");
    // Type 8 has no view of its own. It closes the open request without showing anything in its
    // place.
    app.receive("59||8||a||b||");
    EXPECT_THAT(app.popups(), IsEmpty());

    // The popup must still work after the unknown type, with its buttons and its answer intact.
    beAskedBy("9");
    app.tap(inner("approveButton"));
    EXPECT_THAT(app.takeRequests(), ElementsAre("59||4||9||"));
}

} // namespace
} // namespace brelvan
