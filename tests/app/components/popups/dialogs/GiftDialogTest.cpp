#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GiftDialog, ShowsWhoGivesWhatToWhomAndOnlyOkConfirms) {
    AppFixture app;
    app.joinTable();
    app.takeRequests();

    for (const std::string button : {"closeButton", "cancelButton"}) {
        app.receive("65||0||Al||Cy||||||https://gifts.test/rose.png||");
        app.tap("giftDialog." + button);
    }
    EXPECT_THAT(app.takeRequests(), IsEmpty());

    app.receive("65||0||Tess||Bo||https://faces.test/tess||||https://gifts.test/rose.png||");
    app.network.request("faces.test/tess").respond(FakePictureDecoder::picture(200, 200));
    EXPECT_EQ(app.text("giftDialog.senderNameText"), "Tess");
    EXPECT_EQ(app.text("giftDialog.receiverNameText"), "Bo");
    EXPECT_FALSE(app.isShown("giftDialog.senderImage.defaultPic"));
    EXPECT_TRUE(app.isShown("giftDialog.receiverImage.defaultPic"));
    EXPECT_EQ(app.network.request("gifts.test").url, "https://gifts.test/rose.png");

    app.tap("giftDialog.okButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("65||1||"));
    EXPECT_THAT(app.popups(), IsEmpty());
}

} // namespace
} // namespace brelvan
