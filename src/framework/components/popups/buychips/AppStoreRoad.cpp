/*
 * Turns App Store transactions into credit requests and finishes them with the store once they are
 * credited. Opening asks for product details; the answer is parsed into prices, dispatched, and
 * followed by a pass over the pending transactions. Purchases, pending entries and finished
 * transactions not yet credited all go through sendTransaction, which decides between waiting,
 * finishing and requesting. _creditedIdentifiers ties these routes together: an identifier enters
 * it on "OK", and from then on this object does not request credit for it again.
 */
#include "framework/components/popups/buychips/AppStoreRoad.h"

#include "framework/components/popups/buychips/CreditClient.h"
#include "framework/lite/utils/log/Logger.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/System.h"

namespace brelvan {

namespace {

constexpr char PACKAGE_PREFFIX_IOS[] = "com.varnhollow.brelvanmobile.brelvan.";
constexpr char CREDIT_PATH[] = "/iospurchases/credit.php";

/// The receipt stays out of the log.
void printTransaction(const ProductStore::Transaction& transaction) {
    Logger::log(Logger::FLOW, "-------------------- TRANSACTION ------------------------");
    Logger::log(Logger::FLOW, "identifier:" + transaction.identifier);
    Logger::log(Logger::FLOW, "productIdentifier:" + transaction.productIdentifier);
    Logger::log(Logger::FLOW, "productQuantity:" + std::to_string(transaction.quantity));
    Logger::log(Logger::FLOW, "date:" + std::to_string(transaction.date));
    Logger::log(Logger::FLOW, "error:" + transaction.error);
    Logger::log(Logger::FLOW, "originalTransaction:" + (transaction.original ? transaction.original->identifier : ""));
    // A transaction may carry the one it stems from; the call repeats for that one, so a whole
    // chain is printed, nested before the closing line.
    if (transaction.original)
        printTransaction(*transaction.original);
    Logger::log(Logger::FLOW, "---------------------------------------------------------");
}

} // namespace

AppStoreRoad::AppStoreRoad(CreditClient& credit)
    : StoreRoad(PACKAGE_PREFFIX_IOS, credit), _iosStore(device().productStore) {
    subscriptions.add(_iosStore.detailsSignal, this, &AppStoreRoad::productIOSDetailsSucceeded);
    subscriptions.add(_iosStore.detailsFailedSignal, this, &AppStoreRoad::productIOSDetailsFailed);
    subscriptions.add(_iosStore.purchasedSignal, this, &AppStoreRoad::successTransactionEvent);
    subscriptions.add(_iosStore.purchaseFailedSignal, this, &AppStoreRoad::failTransactionEvent);
    subscriptions.add(_iosStore.purchaseCancelledSignal, this, &AppStoreRoad::cancelTransactionEvent);
    subscriptions.add(_iosStore.finishedSignal, this, &AppStoreRoad::finishSuccessTransactionEvent);
}

void AppStoreRoad::open() {
    _iosStore.requestDetails(productIds());
}

void AppStoreRoad::buy(int package) {
    _iosStore.purchase(productIdOf(package));
}

void AppStoreRoad::productIOSDetailsSucceeded(const std::vector<ProductStore::Product>& products) {
    Prices prices;
    for (const ProductStore::Product& product : products) {
        // The package number is the last dotted part: an identifier ending in ".brelvan.3" gives 3
        // and fills prices[2]. The check below drops numbers outside 1 to 9, which would otherwise
        // index outside the array. Products that the store leaves out keep an empty price.
        const int package = toInt(split(product.identifier, ".").back());
        if (package >= 1 && package <= BUY_ITEMS_NUM)
            prices[package - 1] = device().system.formatCurrency(product.price, product.priceLocale);
    }
    pricesSignal().dispatch(prices);
    // Reached only once details have arrived, so when that request fails, pending transactions
    // wait for the next opening or purchase.
    getPendingTransaction();
}

void AppStoreRoad::productIOSDetailsFailed(const std::string& description) const {
    Logger::log(Logger::FLOW, "in productDetailsFailed" + description);
}

void AppStoreRoad::successTransactionEvent(const Transactions& transactions) {
    Logger::log(Logger::FLOW, "Success Transaction: ");
    Logger::log(Logger::FLOW, "in purchaseTransactionSucceeded");
    for (const Transaction& transaction : transactions) {
        Logger::log(Logger::FLOW, "SUCCESS TRANSACTION, TRANSACTION ID:" + transaction.identifier);
        sendTransaction(transaction);
    }
    // The list may hold the transactions just sent; CreditClient ignores a key whose request is
    // under way, so they are not posted twice.
    getPendingTransaction();
}

void AppStoreRoad::failTransactionEvent(const Transactions& transactions) {
    Logger::log(Logger::FLOW, "Fail Transaction: ");
    for (const Transaction& transaction : transactions) {
        Logger::log(Logger::FLOW, "FAILED TRANSACTION ID:" + transaction.identifier);
        finish(transaction.identifier);
    }
}

void AppStoreRoad::cancelTransactionEvent(const Transactions& transactions) {
    for (const Transaction& transaction : transactions) {
        Logger::log(Logger::FLOW, "CANCEL TRANSACTION ID:" + transaction.identifier);
        finish(transaction.identifier);
    }
}

void AppStoreRoad::finishSuccessTransactionEvent(const Transactions& transactions) {
    Logger::log(Logger::FLOW, "FINISH TRANSACTION SUCCESS");
    for (const Transaction& transaction : transactions) {
        Logger::log(Logger::FLOW, "FINISH TRANSACTION SEND ID:" + transaction.identifier);
        // A credited transaction needs nothing more here; one that is finished before its "OK"
        // still gets its request.
        if (!_creditedIdentifiers.contains(transaction.identifier))
            sendTransaction(transaction);
    }
}

void AppStoreRoad::getPendingTransaction() {
    Logger::log(Logger::FLOW, "pending transaction");
    for (const Transaction& transaction : _iosStore.pendingTransactions()) {
        Logger::log(Logger::FLOW, "-------------------- PENDING ----------------------------");
        printTransaction(transaction);
        Logger::log(Logger::FLOW, "SEND PENDING TRANSACTION ID:" + transaction.identifier);
        sendTransaction(transaction);
    }
}

void AppStoreRoad::sendTransaction(const Transaction& transaction) {
    printTransaction(transaction);
    // Without a receipt there is nothing to post, and the transaction is left unfinished.
    if (transaction.receipt.empty())
        return;
    // Credited, yet still listed by the store: only the finish is repeated, so the same
    // transaction is not posted again.
    if (_creditedIdentifiers.contains(transaction.identifier)) {
        finish(transaction.identifier);
        return;
    }
    Logger::log(Logger::FLOW, "Prepare sending");
    // Guards the dereference of userId in makeRequestIOS. Without a user the transaction stays
    // unfinished and comes up again with the pending ones.
    if (userId)
        makeRequestIOS(transaction);
}

void AppStoreRoad::makeRequestIOS(const Transaction& transaction) {
    HttpRequest request{.url = CreditClient::endpoint(CREDIT_PATH), .method = HttpRequest::Method::Post};
    request.variables = {
        {"receipt", base64Encoded(transaction.receipt)}, {"userid", *userId}, {"identifier", transaction.identifier}};
    Logger::log(Logger::FLOW, "Request: " + request.url);
    credit.send(transaction.identifier, std::move(request), [this, identifier = transaction.identifier] {
        // Recorded before finishing, so that finishSuccessTransactionEvent finds the identifier
        // even if the store answers within the call. The capture holds a copy, because the
        // transaction reference may be gone when the reply comes.
        _creditedIdentifiers.insert(identifier);
        finish(identifier);
    });
}

void AppStoreRoad::finish(const std::string& identifier) {
    Logger::log(Logger::FLOW, "FinishTransactions" + identifier);
    _iosStore.finish(identifier);
}

} // namespace brelvan
