/*
 * Drives the user card and its picture through a fake network and a small clip, and reads the
 * outcome back from the display tree. A test binds a view, hands over an address or a data record,
 * answers the pending request itself and then looks at the picture, the default picture or the
 * texts. Binding comes first, because an unbound picture asks for nothing. The card, its picture
 * holder and the default picture are shared through the fixture and built anew for each test.
 */
#include "framework/lite/component/image/UserPanel.h"

#include "framework/lite/FrameworkTest.h"

namespace brelvan {
namespace {

class UserPanelTest : public FrameworkTest {
protected:
    // The loaded picture lies on top of the default one, so the last child is the picture. Without
    // a loaded picture the last child is defaultPic itself, which the clearing test relies on.
    static const DisplayObject& pictureIn(const std::shared_ptr<DisplayObject>& holder) {
        return *holder->as<Sprite>()->children().back();
    }

    // The answer is 200 by 100, twice as wide as high, so that fitting it into a square box has to
    // crop its sides.
    void deliverPicture() { t.network.request().respond(FakePictureDecoder::picture(200, 100)); }

    std::shared_ptr<MovieClip> card = t.showClip(R"(<clip>
        <group name="backgroundButton"><rect width="300" height="100"/></group>
        <group name="userImage"><rect name="defaultPic" width="50" height="50"/></group>
        <text name="userNameText" x="100" width="100" height="20"/><text name="data1Text"/></clip>)");
    // Members are initialised in the order of declaration, so card must stay above holder and
    // holder above defaultPic.
    std::shared_ptr<DisplayObject> holder = card->childByName("userImage");
    std::shared_ptr<DisplayObject> defaultPic = evalPath(holder, "defaultPic");
};

TEST_F(UserPanelTest, OnlyThePictureLastAskedForArrivesAndCoversItsBox) {
    UserImage image;
    image.setViewObject(holder);
    image.sizeX = 40;
    image.sizeY = 80;
    // The second address replaces the first, and the repeated one is not requested again: three
    // calls, two requests.
    for (const char* address : {"http://a", "http://b", "http://b"})
        image.loadUserImage(address);
    EXPECT_EQ(t.network.requests.size(), 2U);
    EXPECT_EQ(t.network.request().url, "http://b");
    deliverPicture();
    EXPECT_FALSE(defaultPic->visible());
    // Covering a box of 40 by 80 takes the larger of 40/200 and 80/100, so the scale is 0.8 and
    // the picture 160 by 80. Centring it gives x = (40 - 160) / 2 = -60.
    EXPECT_EQ(pictureIn(holder).boundsInParent(), (Rect{-60, 0, 160, 80}));

    image.loadUserImage("http://broken");
    t.network.request().fail("404");
    EXPECT_THAT(takeTraces(), hasLineWith("user profile image! userImageURL:http://broken 404"));
    // A failed load brings back the default picture that the earlier success had hidden.
    EXPECT_TRUE(defaultPic->visible());
}

TEST_F(UserPanelTest, ClearingOrUnbindingAbandonsTheLoad) {
    UserImage image;
    image.setViewObject(holder);
    image.loadUserImage("http://a");
    image.loadUserImage("");
    EXPECT_TRUE(t.network.pending().empty());

    image.loadUserImage("http://a");
    // Unbinding drops the running request, and an address given while unbound starts none.
    image.setViewObject(nullptr);
    image.loadUserImage("http://b");
    EXPECT_TRUE(t.network.pending().empty());
    EXPECT_EQ(&pictureIn(holder), defaultPic.get());
}

TEST_F(UserPanelTest, ShowsItsDataThroughAliasesAndHidesWithoutAny) {
    UserPanel panel;
    const auto texts = [&] {
        return Events{panel.child<TextField>("userNameText")->text(), panel.child<TextField>("data1Text")->text()};
    };
    panel.propertyAliasLookup = {{"userName", "nick"}, {"data1", "chips"}};
    // An alias is looked up first and the plain name is the fallback: "nick" is empty, so "Ann" is
    // taken from "userName", while "chips" has a value and hides the 1 in "data1".
    panel.setUp(Value::record({{"nick", ""}, {"userName", "Ann"}, {"chips", 25}, {"data1", 1}}));
    panel.setViewObject(card);
    EXPECT_EQ(texts(), (Events{"Ann", "25"}));
    panel.setUp(Value::record({{"nick", "Bo"}, {"chips", 0}}));
    // A zero shows as an empty text, not as "0".
    EXPECT_EQ(texts(), (Events{"Bo", ""}));
    panel.setUp(nullptr);
    EXPECT_EQ(texts(), (Events{"", ""}));
    EXPECT_FALSE(card->visible());
    EXPECT_TRUE(t.network.requests.empty());
}

TEST_F(UserPanelTest, AsksForTheLargePicture) {
    // A type in the query is turned to large. In the second row the file name gains "_big" and the
    // old query is dropped, while the last two rows keep their file name and only gain the query.
    const std::pair<std::string, std::string> cases[] = {
        {"http://x/picture?type=normal", "http://x/picture?type=large"},
        {"http://x/avatars/guest3.png?v=2", "http://x/avatars/guest3_big.png?type=large"},
        {"http://x.png/avatars/guest3.png", "http://x.png/avatars/guest3.png?type=large"},
        {"/avatars/guest3.png", "/avatars/guest3.png?type=large"},
    };
    UserPanel panel;
    panel.setViewObject(card);
    for (const auto& [given, asked] : cases) {
        panel.setUp(Value::record({{"userImageURL", given}}));
        EXPECT_EQ(t.network.request().url, asked);
    }
}

TEST_F(UserPanelTest, ThePlaceOfTheCardDecidesThePicturesSize) {
    // The card is put into its place before the panel is bound, so the names around it are there
    // to be read. The picture is twice as wide as high, so covering a square box makes its height
    // equal to the side of the box.
    const auto heightIn = [this](const std::shared_ptr<DisplayContainer>& place) {
        place->addChild(card);
        UserPanel panel;
        panel.setViewObject(card);
        panel.setUp(Value::record({{"userImageURL", "http://a"}}));
        deliverPicture();
        const double height = pictureIn(holder).globalBounds().height;
        panel.destroy();
        return height;
    };
    EXPECT_DOUBLE_EQ(heightIn(createClip("AssetStartScreenMobile")), 78);

    const std::tuple<std::string, std::string, double> cases[] = {
        {"giftDialog", "", 40},          {"item", "giftsPanel", 40}, {"item", "leaderboardPopup", 103},
        {"giftDialog", "seat10", 70},    {"userPanel", "p3", 90},    {"userPanel", "p10", 100},
        {"item", "buddieContainer", 70}, {"profileDialog", "", 50},
    };
    for (const auto& [cardName, placeName, height] : cases) {
        const auto place = std::make_shared<Sprite>();
        place->setName(placeName);
        card->setName(cardName);
        EXPECT_DOUBLE_EQ(heightIn(place), height) << cardName << " in " << placeName;
    }
}

TEST_F(UserPanelTest, TapsOnThePictureAndTheTextsReachTheButtonBeneath) {
    UserPanel panel;
    panel.setViewObject(card);
    panel.setUp(Value::record({{"userName", "Ann"}}));
    subscriptions.add(panel.actionSignal(), [&](const Value& data) {
        // The choice is toggled before the signal goes out, so a listener already sees the new
        // state.
        events.push_back(data["userName"].toString() + (panel.isChoosen() ? " chosen" : ""));
    });
    t.tap(*holder);
    t.tap(*card->childByName("userNameText"));
    t.tap(*holder);
    EXPECT_EQ(events, (Events{"Ann chosen", "Ann", "Ann chosen"}));
    // The third tap left the card chosen. Setting up again clears that, even with the same data.
    panel.setUp(panel.dataVO());
    EXPECT_FALSE(panel.isChoosen());
}

} // namespace
} // namespace brelvan
