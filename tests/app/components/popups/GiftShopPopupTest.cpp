#include "app/helpers/PopupHelper.h"
#include "app/support/AppFixture.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftShopPopupTest : public testing::Test {
protected:
    GiftShopPopupTest() {
        app.network.request("gifts/index.php").respond("categories=Drinks|Toys|");
        app.joinTable();
        PopupHelper::giftShopPopupShow("9");
        app.takeRequests();
    }

    void stock(const std::string& category, int count) {
        std::string reply = "gifts=g0.png";
        for (int index = 1; index < count; ++index)
            reply += "|g" + std::to_string(index) + ".png";
        app.network.request("=" + category).respond(reply);
    }

    static std::string tile(int index) { return "giftShopPopup.giftsPanel.gift" + std::to_string(index); }
    static Rect boundsOf(const std::string& path) { return AppFixture::find(path).globalBounds(); }
    static Rect window() { return boundsOf("giftShopPopup.giftsMask"); }

    AppFixture app;
};

TEST_F(GiftShopPopupTest, OffersTheChosenGiftToTheRecipientAndCloses) {
    stock("Drinks", 3);
    EXPECT_EQ(app.text(tile(2) + ".giftNameText"), "g2");

    app.tap(tile(2) + ".buyButton");
    EXPECT_THAT(app.takeRequests(), ElementsAre("65||0||9||http://web.test/resources/gifts/Drinks/g2.png||"));
    EXPECT_THAT(app.popups(), IsEmpty());
}

TEST_F(GiftShopPopupTest, LoadsACategoryWhenItIsSelectedAndAtEveryOpening) {
    stock("Drinks", 3);
    EXPECT_EQ(app.text("giftShopPopup.catBtn2.tf"), "Toys");
    EXPECT_FALSE(app.isShown("giftShopPopup.catBtn3"));
    const auto isTicked = [](const std::string& box) { return AppFixture::frame("giftShopPopup." + box) > 3; };

    app.tap("giftShopPopup.catBtn1");
    EXPECT_TRUE(isTicked("catBtn1"));
    EXPECT_THAT(app.network.pending("=Drinks"), IsEmpty());

    app.tap("giftShopPopup.catBtn2");
    EXPECT_TRUE(isTicked("catBtn2"));
    EXPECT_FALSE(isTicked("catBtn1"));
    EXPECT_EQ(app.lookUp(tile(0)), nullptr);
    stock("Toys", 1);

    app.tap("giftShopPopup.cancelButton");
    PopupHelper::giftShopPopupShow("9");
    EXPECT_EQ(app.lookUp(tile(0)), nullptr);
    stock("Toys", 2);
    EXPECT_TRUE(app.isShown(tile(1)));
    EXPECT_THAT(app.takeRequests(), IsEmpty());
}

TEST_F(GiftShopPopupTest, TheGridStartsInsideItsWindowAndADragKeepsItThere) {
    stock("Drinks", 13);
    EXPECT_EQ(boundsOf(tile(0)).y, window().y);
    EXPECT_GE(boundsOf(tile(0)).x, window().x);
    EXPECT_LE(boundsOf(tile(5)).right(), window().right());
    EXPECT_EQ(boundsOf(tile(12)).x, boundsOf(tile(0)).x);

    // The window's middle lies between two columns.
    for (int stroke = 0; stroke < 6; ++stroke)
        app.drag(window().center(), {0, -100});
    EXPECT_EQ(boundsOf(tile(12)).bottom(), window().bottom());

    app.tap("giftShopPopup.catBtn2");
    stock("Toys", 2);
    for (const double distance : {-90, 90}) {
        app.drag(window().center(), {0, distance});
        EXPECT_EQ(boundsOf(tile(0)).y, window().y);
    }
}

TEST_F(GiftShopPopupTest, ADragThatBeginsOnAGiftDoesNotSendIt) {
    stock("Drinks", 13);
    app.drag(app.find(tile(1) + ".backgroundButton"), {0, -40});
    EXPECT_LT(boundsOf(tile(0)).y, window().y);
    EXPECT_THAT(app.takeRequests(), IsEmpty());

    app.tap(tile(1) + ".backgroundButton");
    EXPECT_EQ(app.takeRequests().size(), 1U);
}

} // namespace
} // namespace brelvan
