#include "app/helpers/PopupHelper.h"
#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string FORM = "privateRoomPopup.createRoomPanel.";

class PrivateRooms : public testing::Test {
protected:
    PrivateRooms() {
        app.signIn();
        app.takeRequests();
    }

    void typePassword(const std::string& path) {
        app.tap(path);
        app.type("ace");
        EXPECT_EQ(app.find<TextField>(path).displayedText(), "•••");
    }

    AppFixture app;
};

TEST_F(PrivateRooms, TheFormGoesOutAsTypedWithATenthAsTheMinimumBuyIn) {
    PopupHelper::privateRoomPopupShow();
    typePassword(FORM + "roomPasswordText");
    app.tap("privateRoomPopup.cancelButton");
    EXPECT_THAT(app.takeRequests(), IsEmpty());

    const std::pair<const char*, std::string> cases[] = {
        {"100000000", "10000000||100000000"}, {"7", "0||7"}, {"", "0||"}, {"12€", "12||12€"}};
    for (const auto& [maxBuyin, buyins] : cases) {
        PopupHelper::privateRoomPopupShow();
        app.find<TextField>(FORM + "maxBuyinText").setText(maxBuyin);
        app.tap("privateRoomPopup.okButton");
        EXPECT_THAT(app.takeRequests(), ElementsAre("54||My room||ace||" + buyins + "||100||200||9||"));
    }
}

TEST_F(PrivateRooms, ThePasswordGoesToTheSelectedRoom) {
    const auto answer = [this] {
        app.takeRequests();
        app.receive("64||");
        app.tap("privatePasswordPopup.okButton");
        return app.takeRequests();
    };
    EXPECT_THAT(answer(), IsEmpty());
    app.protocolModel.setSelectedRoomIdToJoin("24");
    EXPECT_THAT(answer(), ElementsAre("5||24||"));

    app.receive("64||");
    typePassword("privatePasswordPopup.passwordText");
    app.tap("privatePasswordPopup.closeButton");
    EXPECT_THAT(app.takeRequests(), IsEmpty());
    EXPECT_THAT(answer(), ElementsAre("5||24||ace||"));
}

TEST_F(PrivateRooms, AFriendsRoomIsJoinedOnlyOnOk) {
    for (const auto& [roomId, button] : {std::pair(8, "cancelButton"), {0, "okButton"}, {9, "okButton"}}) {
        PopupHelper::leavingGameDialogShow(roomId);
        app.tap(std::string("leavingGameDialog.") + button);
    }
    EXPECT_THAT(app.takeRequests(), ElementsAre("5||9||"));
}

} // namespace
} // namespace brelvan
