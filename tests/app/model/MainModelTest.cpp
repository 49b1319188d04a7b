/*
 * Runs the model on a fake network with no screens: the constructor's initialize() sends the first
 * two requests, the tests answer, fail or delay requests, and signal handlers write short strings
 * into events so that their order can be compared. Prices, gift categories and gift lists come
 * from separate requests, and a reply that is useless or overtaken is dropped.
 */
#include "app/model/MainModel.h"

#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace brelvan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Optional;
using testing::StartsWith;

class MainModelTest : public testing::Test {
protected:
    MainModelTest() { model.initialize(); }

    TestRuntime runtime;
    MainModel model;
    std::vector<std::string> events;
    Subscriptions subscriptions;
};

TEST_F(MainModelTest, ClampsTheCasinoAndAnnouncesEverySet) {
    EXPECT_EQ(model.currentCasinoName(), "");
    subscriptions.add(model.casinoChangeDisplaySignal(), [this](int index, const std::string& name) {
        events.push_back(std::to_string(index) + " " + name);
    });
    subscriptions.add(model.casinoChangeSignal(), [this] { events.push_back(std::to_string(model.socketPort())); });
    // Both 5 and -3 end at index 0. The second set changes nothing yet still announces the casino,
    // but its false keeps casinoChangeSignal, and so the port 2500, from a second entry.
    model.setCurrentCasinoIndex(5);
    model.setCurrentCasinoIndex(-3, false);
    EXPECT_THAT(events, ElementsAre("0 Las Vegas", "2500", "0 Las Vegas"));
}

TEST_F(MainModelTest, FetchesPricesAndCategoriesOncePastAnyCache) {
    // The fixture has initialized the model already, so two requests in all show that this call
    // adds none.
    model.initialize();
    ASSERT_EQ(runtime.network.requests.size(), 2U);
    EXPECT_THAT(runtime.network.requests[0]->url,
                StartsWith("https://web.test/getdata/prices.php?preventCacheUniqueParammm="));
    EXPECT_THAT(runtime.network.requests[1]->url,
                StartsWith("https://web.test/resources/gifts/index.php?preventCacheUniqueParammm="));
}

TEST_F(MainModelTest, ReadsTheCategoriesWithOrWithoutAKey) {
    // A key ends at the first '=', and a second '=' ends the list: "k=e=f" gives e. With nothing
    // after the '=', as in "k=", the key itself is taken as the name.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"k=a|b", {"a", "b"}}, {"c|d", {"c", "d"}}, {"k=", {"k"}}, {"k=e=f", {"e"}}, {"k=g|h\r\n", {"g", "h"}}};
    for (const auto& [reply, names] : cases) {
        model.requestGiftCategoryNameList();
        runtime.network.request("gifts/index.php").respond(reply);
        EXPECT_THAT(model.giftCategoryNameList(), Optional(ElementsAreArray(names)));
    }
}

TEST_F(MainModelTest, ListsTheGiftsOfTheCategoryLastAskedFor) {
    subscriptions.add(model.currentGiftListChangeSignal(), [this](const std::optional<MainModel::GiftList>& gifts) {
        events.push_back(gifts ? gifts->front().giftName : "pending");
    });
    model.requestGiftListByCategory("Food & Drink");
    // Kept by reference so that it can be answered after the request for c, when its reply must be
    // ignored.
    FakeRequest& overtaken = runtime.network.request("index.php?category=Food%20%26%20Drink&preventCache");
    model.requestGiftListByCategory("c");
    runtime.network.request("category=c&").respond("k=one.big.png|two");
    overtaken.respond("k=late.png");
    // An empty category is passed over: it adds no "pending" and leaves the list of c in place.
    model.requestGiftListByCategory("");

    EXPECT_THAT(events, ElementsAre("pending", "pending", "one"));
    EXPECT_THAT(model.currentGiftList(),
                Optional(ElementsAre(GiftListItem{"one", "http://web.test/resources/gifts/c/one.big.png"},
                                     GiftListItem{"two", "http://web.test/resources/gifts/c/two"})));
}

TEST_F(MainModelTest, AFailedOrUselessReplyChangesNothing) {
    subscriptions.add(model.pricesXMLChangeSignal(), [this] { events.emplace_back("prices"); });
    subscriptions.add(model.giftCategoryNameListChangeSignal(), [this] { events.emplace_back("categories"); });
    runtime.network.request("prices.php").respond("value_1=100&price_1=0.99");
    runtime.network.request("gifts").respond("k=a");
    const XmlDocumentPtr prices = model.pricesXML();

    for (const char* reply : {static_cast<const char*>(nullptr), "", " \n", "<html lang='en'>Sorry</html>", "<a"}) {
        model.requestPrices();
        model.requestGiftCategoryNameList();
        model.requestGiftListByCategory("a");
        for (FakeRequest* request : runtime.network.pending())
            reply ? request->respond(reply) : request->fail();
    }
    EXPECT_THAT(events, ElementsAre("prices", "categories"));
    EXPECT_EQ(model.pricesXML(), prices);
    EXPECT_THAT(model.giftCategoryNameList(), Optional(ElementsAre("a")));
    EXPECT_EQ(model.currentGiftList(), std::nullopt);
}

} // namespace
} // namespace brelvan
