/*
 * Leads a Google Play purchase from its details through a credit request to its consumption, with
 * restores as the hinge. creditPurchase sends it; the "OK" puts it in _credited and asks for a
 * restore, whose answer moves it to _consuming and consumes it. Opening runs initialize, then
 * restore, then fill, which dispatches the prices and sends one owned package. What waits for a
 * restore is noted in members that onRestoreSuccess works through.
 */
#include "framework/components/popups/buychips/GooglePlayRoad.h"

#include "framework/components/popups/buychips/CreditClient.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/device/Device.h"

namespace brelvan {

namespace {

constexpr char PACKAGE_PREFFIX[] = "pbrelvan.";
constexpr char CREDIT_PATH[] = "/vyrpaypurchase/credit.php";

} // namespace

GooglePlayRoad::GooglePlayRoad(std::string publicKey, CreditClient& credit)
    : StoreRoad(PACKAGE_PREFFIX, credit), _iab(device().inAppBilling), _publicKey(std::move(publicKey)) {
    subscriptions.add(_iab.initializedSignal, this, &GooglePlayRoad::onInitSuccess);
    subscriptions.add(_iab.initializeFailedSignal, this, &GooglePlayRoad::onInitError);
    subscriptions.add(_iab.restoredSignal, this, &GooglePlayRoad::onRestoreSuccess);
    subscriptions.add(_iab.restoreFailedSignal, this, &GooglePlayRoad::onRestoreError);
    subscriptions.add(_iab.purchasedSignal, this, &GooglePlayRoad::onPurchaseSuccess);
    subscriptions.add(_iab.alreadyOwnedSignal, this, &GooglePlayRoad::onPuchaseAlreadyOwned);
    subscriptions.add(_iab.purchaseFailedSignal, this, &GooglePlayRoad::onPurchaseError);
    subscriptions.add(_iab.consumedSignal, this, &GooglePlayRoad::onConsumeSuccess);
    subscriptions.add(_iab.consumeFailedSignal, this, &GooglePlayRoad::onConsumeError);
}

void GooglePlayRoad::open() {
    _failedConsumes = 0;
    _iab.initialize(_publicKey);
}

void GooglePlayRoad::buy(int package) {
    _iab.purchase(productIdOf(package));
}

void GooglePlayRoad::onInitSuccess() {
    _restoreForFill = true;
    _iab.restore(productIds());
}

void GooglePlayRoad::onInitError(const std::string& description) const {
    Logger::log(Logger::FLOW, "In-App Billing init failed");
    Logger::log_data(description);
}

void GooglePlayRoad::onRestoreSuccess() {
    // Comes before fill, since it drops entries whose product was bought anew, and fill skips
    // whatever isCredited still reports.
    consumeCredited();
    // Each product gets one more try: the set is emptied first, and one whose details are still
    // missing is not put back.
    for (const std::string& productId : std::exchange(_restoreForPurchase, {}))
        creditPurchase(productId);
    if (std::exchange(_restoreForFill, false))
        fill();
}

void GooglePlayRoad::onRestoreError() {
    // Or else a later restore would open the store unasked.
    _restoreForFill = false;
}

void GooglePlayRoad::onPurchaseSuccess(const std::string& productId) {
    if (creditPurchase(productId))
        return;
    _restoreForPurchase.insert(productId);
    _iab.restore(productIds());
}

void GooglePlayRoad::onPuchaseAlreadyOwned(const std::string& productId) {
    Logger::log(Logger::FLOW, "Purchase completed earlier - item is already owned!");
    // After an "OK" only the consumption is left; this restore leads to onRestoreSuccess, which
    // hands in what _credited holds.
    if (isCredited(productId))
        _iab.restore({});
    else
        onPurchaseSuccess(productId);
}

void GooglePlayRoad::onPurchaseError() const {
    Logger::log(Logger::FLOW, "Purchase failed!");
}

void GooglePlayRoad::onConsumeSuccess(const std::string& productId) {
    _consuming.erase(productId);
}

void GooglePlayRoad::onConsumeError(const std::string& productId) {
    _consuming.erase(productId);
    // With the product out of _consuming, fill can send it for credit again, and a new "OK" leads
    // to another consume. The first two failures since the opening are followed up this way, the
    // third is not.
    if (++_failedConsumes < MAX_FAILED_CONSUMES)
        fill();
}

void GooglePlayRoad::fill() {
    Prices prices;
    bool hasFoundOwned = false;
    for (int package = 1; package <= BUY_ITEMS_NUM; ++package) {
        const std::string productId = productIdOf(package);
        const auto product = _iab.productDetails(productId);
        if (!product)
            continue;
        prices[package - 1] = product->price;
        // At most one owned package is sent per pass; the others wait for a later fill.
        if (!hasFoundOwned && !isCredited(productId))
            hasFoundOwned = creditPurchase(productId);
    }
    pricesSignal().dispatch(prices);
}

bool GooglePlayRoad::creditPurchase(const std::string& productId) {
    const auto purchase = _iab.purchaseDetails(productId);
    if (!purchase)
        return false;
    // Without a user nothing is sent, yet the result is true: the details are known, and a restore
    // would add nothing.
    if (userId) {
        makeRequest(productId, *purchase);
        Logger::log(Logger::FLOW, "Purchase complete!");
    }
    return true;
}

void GooglePlayRoad::makeRequest(const std::string& productId, const InAppBilling::PurchaseDetails& purchase) {
    HttpRequest request{.url = CreditClient::endpoint(CREDIT_PATH)};
    request.variables = {{"orderJson", purchase.json}, {"userId", *userId}, {"signature", purchase.signature}};
    // Keyed by the purchase's data rather than the product id, so a new purchase of the same
    // product is not taken for one under way. The "OK" is recorded before the restore, whose
    // answer reads it.
    credit.send(purchase.json, std::move(request), [this, productId, json = purchase.json] {
        _credited[productId] = json;
        _iab.restore({});
    });
}

bool GooglePlayRoad::isCredited(const std::string& productId) const {
    return _credited.contains(productId) || _consuming.contains(productId);
}

void GooglePlayRoad::consumeCredited() {
    for (const auto& [productId, json] : std::exchange(_credited, {})) {
        // A consume names only the product, which the player may have bought anew since that "OK".
        const auto owned = _iab.purchaseDetails(productId);
        if (!owned || owned->json != json)
            continue;
        // Marked before the call, as the store's answer erases the mark.
        _consuming.insert(productId);
        _iab.consume(productId);
    }
}

} // namespace brelvan
