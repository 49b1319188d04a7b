/*
 * Takes purchases through the chip store on both platforms, from the tapped package to the
 * credited and settled sale, with fake stores and a fake network in place of the real ones. A
 * purchase goes from the store to the operator's credit endpoint, and after the exact reply "OK"
 * it is consumed on Android or finished on iOS. Until then it stays with the store, so that a
 * later opening or sign-in can ask for the credit again. The tests at the end put the client
 * through a table of mishaps and check that no paid purchase is lost.
 */
#include "app/helpers/PopupHelper.h"
#include "app/support/AppFixture.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/core/Strings.h"

#include <gmock/gmock.h>
#include <set>

namespace brelvan {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using Platform = Configuration::DeviceKind;

// Packages 1 to 3 have a value here and the rest have none, which several tests rely on. The first
// value does not fit into 32 bits and must read "50 Trillion".
constexpr char PRICES[] = "value_1=50000000000000&price_1=5&value_2=2000000&price_2=9&value_3=3000&price_3=12";

/// The client on a device with a store, and the operator's credit endpoints.
class Shop : public AppFixture {
public:
    explicit Shop(Platform platform, const FakeStorage::Files& files = {}) : AppFixture(optionsFor(platform, files)) {}

    /// Up to the open store.
    void enter() {
        // The price list is requested at the start of the client, so it can be answered before the
        // sign-in.
        network.request("prices.php").respond(PRICES);
        signIn();
        open();
        // Clears what the entry has sent, so that a test sees just the requests it causes.
        takeRequests();
    }

    void open() {
        PopupHelper::buyChipsPopupShow();
        settle();
    }

    void buy(int package) { tap("buyChipsPopup.buy" + std::to_string(package)); }
    // True when the store is the one popup showing. Another popup beside it makes this false.
    bool isOpen() const { return popups() == std::vector<std::string>{"buyChipsPopup"}; }

    std::vector<FakeRequest*> credits() const { return network.pending("credit.php"); }

    void answer(FakeRequest* request, const std::string& reply) {
        // Noted before the reply goes out, while the request is sure to be untouched. Android
        // sends "orderJson" and iOS "receipt", so the two joined give the one proof that is there.
        // In a set, a purchase that is credited twice still counts once.
        if (reply == "OK")
            credited.insert(request->variable("orderJson") + request->variable("receipt"));
        request->respond(reply);
        settle();
    }

    /// Also those that the answers lead to. Gives their number.
    int answerAll(const std::string& reply) {
        int count = 0;
        for (; !credits().empty() && count < ENDLESS; ++count)
            answer(credits().front(), reply);
        return count;
    }

    // Fails the retries as well, until the client gives up, and gives the number of tries.
    int failAll() {
        int count = 0;
        for (; !credits().empty() && count < ENDLESS; ++count)
            credits().front()->fail();
        return count;
    }

    /// The products that either store still holds for the player.
    std::vector<std::string> leftWithStore() {
        std::vector<std::string> productIds;
        for (const auto& sale : inAppBilling.owned())
            productIds.push_back(sale.productId);
        for (const auto& transaction : productStore.pendingTransactions())
            productIds.push_back(transaction.productIdentifier);
        return productIds;
    }

    /// The proofs of the purchases that were answered "OK".
    std::set<std::string> credited;

private:
    // Stops the loops above when a client keeps asking without end: the count then comes out wrong
    // and the test fails, where it would otherwise hang. It is well above the ten tries that a
    // client makes.
    static constexpr int ENDLESS = 50;

    // Static, because it runs before the base class has been built.
    static TestOptions optionsFor(Platform platform, const FakeStorage::Files& files) {
        TestOptions options{.files = files};
        options.configuration.device = platform;
        return options;
    }
};

std::string slotText(const std::string& name) {
    return AppFixture::text("buyChipsPopup." + name);
}

/// Those of a slot's children that show.
std::string shownOf(int package) {
    std::vector<std::string> shown;
    for (const char* name : {"buy", "tit", "lbunder", "special", "icons.icon", "icons.chips"}) {
        if (AppFixture::isShown("buyChipsPopup." + (name + std::to_string(package))))
            shown.emplace_back(name);
    }
    return join(shown, " ");
}

// The names stand in the order in which shownOf() looks for them, since the two are compared as
// text.
constexpr char WHOLE_SLOT[] = "buy tit lbunder special icons.icon icons.chips";

TEST(ChipStore, StaysShutOnADeviceWithoutAStore) {
    Shop shop(Platform::None);
    shop.enter();
    EXPECT_THAT(shop.popups(), IsEmpty());
}

TEST(ChipStore, TakesATitleFromTheLastOfferOfItsPriceId) {
    Shop shop(Platform::Android);
    // Id 1 has two offers and takes the later one, although that sits in an element with another
    // name. The later offer of id 2 has no value, so its title is empty and does not fall back to
    // the 1000 before it. Loose text, an offer without an id and an empty offer must do no harm.
    shop.network.request("prices.php").respond(R"(<prices>text
        <price><price_id>1</price_id><price_value>1000</price_value></price>
        <other><price_id>1</price_id><price_value>7000000</price_value></other>
        <price><price_id>2</price_id><price_value>1000</price_value></price>
        <price><price_id>2</price_id></price>
        <price><price_value>5</price_value></price><price/>
    </prices>)");
    shop.signIn();
    shop.open();
    EXPECT_THAT((std::array{slotText("tit1"), slotText("tit2"), slotText("tit3")}), ElementsAre("7 Million", "", ""));
}

TEST(ChipStore, DoesNotSignALoggedOutPlayerBackInWhenACreditArrives) {
    Shop shop(Platform::Android);
    shop.enter();
    shop.buy(1);
    PopupHelper::settingsPopupShow();
    // The player logs out while the credit request is still open, so the "OK" arrives with nobody
    // signed in.
    shop.tap("settingsPopup.logoutFacebook");

    shop.answerAll("OK");
    EXPECT_EQ(shop.network.socket().state, FakeConnection::State::Closed);
    // The purchase is settled all the same, although the connection stays closed.
    EXPECT_THAT(shop.leftWithStore(), IsEmpty());
}

class BothRoads : public testing::TestWithParam<Platform> {};

// Runs the tests of this group once for each store and names the runs after it.
INSTANTIATE_TEST_SUITE_P(ChipStore, BothRoads, testing::Values(Platform::Android, Platform::Ios),
                         [](const auto& road) { return road.param == Platform::Ios ? "AppStore" : "GooglePlay"; });

TEST_P(BothRoads, OpensFromTheSecondAnswerOnAndSendsAPurchaseOnce) {
    Shop shop(GetParam());
    shop.network.request("prices.php").respond(PRICES);
    shop.signIn();
    // Signing in alone must not bring up the store.
    EXPECT_THAT(shop.popups(), IsEmpty());
    shop.tap("screen.getChipsButton");
    EXPECT_EQ(slotText("tit1"), "50 Trillion");
    EXPECT_EQ(slotText("special1"), "$5");

    shop.takeRequests();
    shop.buy(1);
    // Opens the store again while the credit request is on its way. That must not send the
    // purchase a second time, so one answer is enough below.
    shop.open();
    EXPECT_TRUE(shop.isOpen());
    EXPECT_EQ(shop.answerAll("OK"), 1);
    EXPECT_FALSE(shop.isOpen());
    // After the credit the client asks for the player's record again, to show the new balance.
    EXPECT_THAT(shop.takeRequests(), ElementsAre("58||"));
    EXPECT_THAT(shop.leftWithStore(), IsEmpty());

    shop.open();
    EXPECT_THAT(shop.credits(), IsEmpty());
}

TEST_P(BothRoads, TitlesTheOpenStoreWhenThePriceListComesAfterTheStoresAnswer) {
    Shop shop(GetParam());
    shop.signIn();
    // The price list is still unanswered here, so the store opens without titles and must fill
    // them in while it is open.
    shop.open();
    ASSERT_TRUE(shop.isOpen());
    EXPECT_EQ(slotText("tit1"), "");

    shop.network.request("prices.php").respond(PRICES);
    shop.settle();
    EXPECT_EQ(slotText("tit1"), "50 Trillion");
    EXPECT_EQ(shownOf(1), WHOLE_SLOT);
    EXPECT_EQ(slotText("special1"), "$5");
    EXPECT_TRUE(shop.isOpen());
}

TEST_P(BothRoads, TriesTenTimesUnchangedAndCountsOnlyAnExactOk) {
    Shop shop(GetParam());
    shop.enter();
    shop.buy(2);
    const FakeRequest& first = *shop.credits().at(0);
    // Failed requests are repeated until ten tries are used up, and the last must equal the first
    // in address, method and variables.
    EXPECT_EQ(shop.failAll(), 10);
    const FakeRequest& last = *shop.network.requests.back();
    EXPECT_EQ(std::tie(last.url, last.method, last.variables), std::tie(first.url, first.method, first.variables));

    // Opening the store again gives the same purchase ten new tries.
    shop.open();
    EXPECT_EQ(shop.failAll(), 10);
    // Near misses of "OK" in case, space, line end and length. They are answers and not failures,
    // so each is taken once without a retry, and the purchase stays with the store.
    for (const char* reply : {"ok", "OK ", "OK\n", ""}) {
        shop.open();
        EXPECT_EQ(shop.answerAll(reply), 1);
        EXPECT_TRUE(shop.isOpen());
    }
    EXPECT_THAT(shop.takeRequests(), IsEmpty());
    EXPECT_THAT(shop.leftWithStore(), SizeIs(1));
}

TEST_P(BothRoads, SettlesOnlyThePurchaseThatWasAnsweredOk) {
    Shop shop(GetParam());
    shop.enter();
    shop.buy(1);
    shop.buy(2);
    ASSERT_THAT(shop.credits(), SizeIs(2));
    // Just the first of two open requests is answered, so the second package must still be there.
    shop.answer(shop.credits().front(), "OK");
    EXPECT_THAT(shop.leftWithStore(), ElementsAre(testing::EndsWith("brelvan.2")));
}

TEST_P(BothRoads, CreditsTheBuyerWhenThePaymentEndsDuringTheNextLogin) {
    Shop shop(GetParam());
    shop.enter();
    PopupHelper::settingsPopupShow();
    shop.tap("settingsPopup.logoutFacebook");
    shop.tap("screen.preloader.facebookLogin");
    // The client no longer holds the buyer's id at this point, so it cannot simply use the current
    // one for the credit.
    ASSERT_NE(shop.protocolModel.userIdAuthorize, "77");

    // The payment ends in the store itself, as the popup with its buttons is gone after the
    // logout.
    if (GetParam() == Platform::Ios)
        shop.productStore.purchase("com.varnhollow.brelvanmobile.brelvan.1");
    else
        shop.inAppBilling.purchase("pbrelvan.1");
    shop.settle();
    const FakeRequest& request = *shop.credits().at(0);
    // The name of the variable differs between the platforms, so the two are joined and one of
    // them is empty.
    EXPECT_EQ(request.variable("userId") + request.variable("userid"), "77");
}

TEST_P(BothRoads, KeepsReceiptsAndSignaturesOutOfTheLog) {
    Shop shop(GetParam());
    shop.enter();
    Logger::isEnabled = true;
    Logger::iLogLevel = Logger::NONE;
    shop.buy(1);
    const FakeRequest& request = *shop.credits().at(0);
    const std::string secret = request.variable("receipt") + request.variable("signature");
    // One failure before the success, so that the log lines of both outcomes are searched.
    shop.credits().front()->fail();
    shop.answerAll("OK");

    // Proves that something was logged at all. Each() would also accept an empty log.
    EXPECT_THAT(shop.system.traces, Contains(HasSubstr("Pressed button id:1")));
    EXPECT_THAT(shop.system.traces, Each(AllOf(Not(HasSubstr(secret)), Not(HasSubstr("purchaseTime")))));
}

TEST(GooglePlayRoad, AsksForCreditWithThePurchaseAndItsSignature) {
    Shop shop(Platform::Android);
    shop.enter();
    shop.buy(3);
    const FakeRequest& request = *shop.credits().at(0);
    EXPECT_EQ(request.url, shop.configuration.webSecure + "/vyrpaypurchase/credit.php");
    EXPECT_EQ(request.method, HttpRequest::Method::Get);
    // The request must carry the store's own text and signature unchanged, since both are compared
    // as they stand.
    const auto purchase = shop.inAppBilling.purchaseDetails("pbrelvan.3").value();
    EXPECT_THAT(request.variables, UnorderedElementsAre(Pair("orderJson", purchase.json), Pair("userId", "77"),
                                                        Pair("signature", purchase.signature)));
}

TEST(GooglePlayRoad, HidesWhatTheStoreDoesNotOfferAndKeepsWhatThePriceListLacks) {
    Shop shop(Platform::Android);
    // Set before the store is opened, so that the client's first look at the offers already lacks
    // package 2.
    shop.inAppBilling.faults.withdrawn = {"pbrelvan.2"};
    shop.enter();
    EXPECT_EQ(slotText("lbunder3"), "3 Thousand");
    EXPECT_EQ(shownOf(2), "");
    // Package 4 is offered by the store but missing from the price list. It keeps its whole slot,
    // with an empty title.
    EXPECT_EQ(shownOf(4), WHOLE_SLOT);
    EXPECT_EQ(slotText("tit4"), "");
}

TEST(GooglePlayRoad, CreditsOneOwnedPackageAtEachOpeningTheLowestFirstOrTheOneTapped) {
    Shop shop(Platform::Android);
    shop.enter();
    // Bought in falling order, so that "the lowest first" cannot be mistaken for "the oldest
    // first".
    for (const int package : {7, 5, 2})
        shop.buy(package);
    shop.answerAll("ERROR");

    shop.open();
    shop.answerAll("OK");
    EXPECT_THAT(shop.leftWithStore(), ElementsAre("pbrelvan.7", "pbrelvan.5"));
    shop.open();
    // This opening tries package 5, the lowest one left, and is refused. The tap on 7 then credits
    // that package ahead of it.
    shop.answerAll("ERROR");
    shop.buy(7);
    shop.answerAll("OK");
    EXPECT_THAT(shop.leftWithStore(), ElementsAre("pbrelvan.5"));
}

TEST(GooglePlayRoad, TriesAFailingConsumeThreeTimesAtEachOpening) {
    Shop shop(Platform::Android);
    shop.enter();
    int failedConsumes = 0;
    Subscriptions subscriptions;
    subscriptions.add(shop.inAppBilling.consumeFailedSignal, [&] { ++failedConsumes; });
    shop.inAppBilling.faults.consumeFails = true;

    shop.buy(1);
    shop.answerAll("OK");
    // One "OK" leads to three tries. The next opening adds three more, which gives six.
    EXPECT_EQ(failedConsumes, 3);
    shop.open();
    shop.answerAll("OK");
    EXPECT_EQ(failedConsumes, 6);
}

TEST(GooglePlayRoad, DoesNotConsumeANewPurchaseForTheOkOfAnEarlierOne) {
    Shop shop(Platform::Android);
    shop.enter();
    shop.buy(1);
    // The request for the first purchase is kept unanswered while the same product is consumed and
    // bought anew.
    FakeRequest* earlier = shop.credits().at(0);
    // As the player's other device would.
    shop.inAppBilling.consume("pbrelvan.1");
    shop.settle();
    shop.buy(1);

    // The late "OK" belongs to the first purchase. Consuming by product alone would take the
    // second one, which has not been credited.
    shop.answer(earlier, "OK");
    EXPECT_THAT(shop.leftWithStore(), SizeIs(1));
}

TEST(GooglePlayRoad, OnlyConsumesACreditedPurchaseThatIsReportedAlreadyOwned) {
    Shop shop(Platform::Android);
    shop.enter();
    shop.buy(1);
    // With this fault the "OK" is received, but the purchase stays owned. The client then has to
    // remember that it was credited.
    shop.inAppBilling.faults.restoreFails = true;
    shop.answerAll("OK");
    shop.inAppBilling.faults = {};

    // The late answer to a second tap.
    shop.inAppBilling.purchase("pbrelvan.1");
    shop.settle();
    // The purchase is now reported as already owned. As its credit is known, it must be consumed
    // without asking for the chips twice.
    EXPECT_THAT(shop.credits(), IsEmpty());
    EXPECT_THAT(shop.leftWithStore(), IsEmpty());
}

TEST(AppStoreRoad, AsksForCreditWithTheEncodedReceipt) {
    Shop shop(Platform::Ios);
    shop.enter();
    shop.buy(3);
    const FakeRequest& request = *shop.credits().at(0);
    const auto transaction = shop.productStore.pendingTransactions().at(0);
    EXPECT_EQ(transaction.productIdentifier, "com.varnhollow.brelvanmobile.brelvan.3");
    EXPECT_EQ(request.url, shop.configuration.webSecure + "/iospurchases/credit.php");
    EXPECT_EQ(request.method, HttpRequest::Method::Post);
    EXPECT_THAT(request.variables,
                UnorderedElementsAre(Pair("receipt", base64Encoded(transaction.receipt)), Pair("userid", "77"),
                                     Pair("identifier", transaction.identifier)));
}

TEST(AppStoreRoad, HidesUntitledPackagesUntilALatePriceListNamesThem) {
    Shop shop(Platform::Ios);
    shop.signIn();
    shop.open();
    // Before the price list arrives, package 1 has no title and shows no button. Package 9 shows
    // its whole slot even so.
    EXPECT_EQ(shownOf(1), "lbunder special");
    EXPECT_EQ(shownOf(9), WHOLE_SLOT);

    shop.network.request("prices.php").respond(PRICES);
    shop.open();
    EXPECT_EQ(shownOf(1), WHOLE_SLOT);
    // Package 8 is not in the price list and stays without a button after it has come.
    EXPECT_EQ(shownOf(8), "lbunder special");
}

TEST(AppStoreRoad, PricesInTheProductsLocaleAndPassesOverUnknownProducts) {
    Shop shop(Platform::Ios);
    shop.enter();
    // Package 2 takes the new price. The ids ending in 12, 0 and x and the empty one match no slot
    // and must change nothing, so package 1 keeps its "$5".
    shop.productStore.detailsSignal.dispatch(
        {{"a.2", 3.5, "de_DE"}, {"a.12", 1, "de_DE"}, {"a.0", 1, "de_DE"}, {"a.x", 1, "de_DE"}, {"", 1, ""}});
    EXPECT_EQ(slotText("special1"), "$5");
    EXPECT_EQ(slotText("special2"), "3.5 de_DE");
}

TEST(AppStoreRoad, OnlyFinishesAgainWhatWasCreditedButIsStillPending) {
    Shop shop(Platform::Ios);
    shop.enter();
    // The transaction stays pending although the chips were credited. The next opening must finish
    // it and send no new credit request.
    shop.productStore.faults.finishFails = true;
    shop.buy(1);
    shop.answerAll("OK");
    shop.productStore.faults = {};
    shop.open();
    EXPECT_THAT(shop.credits(), IsEmpty());
    EXPECT_THAT(shop.leftWithStore(), IsEmpty());
}

/// What goes wrong on the way from the open store to the chips.
struct Mishap {
    std::string name;
    Platform platform;
    // Called with the store open. It may leave faults switched on and requests unanswered, which
    // the test clears up afterwards.
    void (*happen)(Shop&);
    // How many purchases must be credited in the end. It is 0 where the payment itself fails.
    std::size_t paidPurchases = 1;
};

// GoogleTest uses this to print the parameter, and the names of the test runs are made from it.
// The names in the table therefore have to be unique and free of spaces and punctuation.
void PrintTo(const Mishap& mishap, std::ostream* stream) {
    *stream << mishap.name;
}

// Switches on each of the given faults before buying, and leaves them on for the caller to clear.
template <bool StandInBilling::Faults::*... Faults>
void buyWhile(Shop& shop) {
    ((shop.inAppBilling.faults.*Faults = true), ...);
    shop.buy(2);
    shop.answerAll("OK");
}

template <bool StandInProductStore::Faults::*Fault>
void buyOnIosWhile(Shop& shop) {
    shop.productStore.faults.*Fault = true;
    shop.buy(2);
    shop.answerAll("OK");
}

void networkIsDown(Shop& shop) {
    shop.buy(2);
    // Uses up the automatic tries, so that nothing is left on its way when this returns.
    shop.failAll();
}

void endpointRefuses(Shop& shop) {
    shop.buy(2);
    shop.answerAll("ERROR");
}

void replyIsLate(Shop& shop) {
    // The request stays open, and the next step of the test meets it unanswered.
    shop.buy(2);
}

void storeIsDownAtTheNextOpening(Shop& shop) {
    networkIsDown(shop);
    shop.tap("buyChipsPopup.closeButton");
    // Sets the fault in both stores, so the same mishap serves either platform.
    shop.inAppBilling.faults.initializeFails = shop.productStore.faults.detailsFail = true;
    shop.open();
    EXPECT_FALSE(shop.isOpen());
}

void twoPurchasesFail(Shop& shop) {
    shop.buy(3);
    // Buys package 2 as well, then fails the requests of both purchases.
    networkIsDown(shop);
}

using Play = StandInBilling::Faults;
using Ios = StandInProductStore::Faults;

const Mishap MISHAPS[] = {
    {"PlayPurchaseFails", Platform::Android, buyWhile<&Play::purchaseFails>, 0},
    {"PlayDetailsComeLate", Platform::Android, buyWhile<&Play::detailsComeLate>},
    {"PlayDetailsNeverCome", Platform::Android, buyWhile<&Play::detailsComeLate, &Play::restoreFails>},
    {"PlayNetworkIsDown", Platform::Android, networkIsDown},
    {"PlayEndpointRefuses", Platform::Android, endpointRefuses},
    {"PlayReplyIsLate", Platform::Android, replyIsLate},
    {"PlayRestoreFailsAfterTheOk", Platform::Android, buyWhile<&Play::restoreFails>},
    {"PlayConsumeFails", Platform::Android, buyWhile<&Play::consumeFails>},
    {"PlayIsDownAtTheNextOpening", Platform::Android, storeIsDownAtTheNextOpening},
    {"PlayTwoPurchasesFail", Platform::Android, twoPurchasesFail, 2},
    {"IosPurchaseFails", Platform::Ios, buyOnIosWhile<&Ios::purchaseFails>, 0},
    {"IosPurchaseIsCancelled", Platform::Ios, buyOnIosWhile<&Ios::purchaseCancelled>, 0},
    {"IosNetworkIsDown", Platform::Ios, networkIsDown},
    {"IosEndpointRefuses", Platform::Ios, endpointRefuses},
    {"IosReplyIsLate", Platform::Ios, replyIsLate},
    {"IosFinishFails", Platform::Ios, buyOnIosWhile<&Ios::finishFails>},
    {"IosIsDownAtTheNextOpening", Platform::Ios, storeIsDownAtTheNextOpening},
    {"IosTwoPurchasesFail", Platform::Ios, twoPurchasesFail, 2},
};

class AfterAMishap : public testing::TestWithParam<Mishap> {
protected:
    static void expectAllSettled(Shop& shop) {
        shop.answerAll("OK");
        // Counts different proofs, so a purchase credited twice cannot make up for one that was
        // missed.
        EXPECT_THAT(shop.credited, SizeIs(GetParam().paidPurchases));
        EXPECT_THAT(shop.leftWithStore(), IsEmpty());
    }
};

INSTANTIATE_TEST_SUITE_P(ChipStore, AfterAMishap, testing::ValuesIn(MISHAPS), testing::PrintToStringParamName());

TEST_P(AfterAMishap, EveryPaidPurchaseIsCreditedByLaterOpeningsOrAfterARestart) {
    FakeStorage::Files filesAtTheMishap;
    std::set<std::string> creditedAtTheMishap;
    {
        // The block ends this client before the second one starts, as a real restart would.
        Shop shop(GetParam().platform);
        shop.enter();
        GetParam().happen(shop);
        // The files and the credits are copied before the faults are cleared and the store is
        // opened again. A later copy would already hold the recovery that the second client has to
        // manage by itself.
        filesAtTheMishap = shop.storage.files;
        creditedAtTheMishap = shop.credited;

        shop.inAppBilling.faults = {};
        shop.productStore.faults = {};
        // One opening for each paid purchase, because on Android an opening credits one owned
        // package at a time.
        for (std::size_t i = 0; i < GetParam().paidPurchases; ++i) {
            shop.open();
            EXPECT_TRUE(shop.isOpen());
            shop.answerAll("OK");
        }
        expectAllSettled(shop);
    }

    Shop restarted(GetParam().platform, filesAtTheMishap);
    // Carries over what was credited before the restart, as the total is checked against all paid
    // purchases.
    restarted.credited = creditedAtTheMishap;
    restarted.signIn();
    // The sign-in by itself must bring up the unfinished purchase, without opening the store
    // popup.
    restarted.answerAll("OK");
    EXPECT_THAT(restarted.popups(), IsEmpty());
    // With two purchases the sign-in may settle just one of them, and an opening of the store
    // brings up the other.
    if (GetParam().paidPurchases > 1)
        restarted.open();
    expectAllSettled(restarted);
}

} // namespace
} // namespace brelvan
