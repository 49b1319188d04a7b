#include "platform/standin/StandInProductStore.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace brelvan {

namespace {

ProductStore::Transaction transactionOf(const Till::Sale& sale) {
    return {
        .identifier = sale.orderId, .productIdentifier = sale.productId, .date = sale.date, .receipt = sale.receipt()};
}

} // namespace

void StandInProductStore::requestDetails(const std::vector<std::string>& productIds) {
    Runtime::current().post([this, productIds] { answerDetails(productIds); });
}

void StandInProductStore::purchase(const std::string& productId) {
    Runtime::current().post([this, productId] { answerPurchase(productId); });
}

ProductStore::Transactions StandInProductStore::pendingTransactions() {
    Transactions pending;
    for (const Till::Sale& sale : _till.unsettled())
        pending.push_back(transactionOf(sale));
    pending.insert(pending.end(), _unpaid.begin(), _unpaid.end());
    return pending;
}

void StandInProductStore::finish(const std::string& transactionId) {
    Runtime::current().post([this, transactionId] { answerFinish(transactionId); });
}

std::optional<double> StandInProductStore::priceOf(const std::string& productId) const {
    return faults.withdrawn.contains(productId) ? std::nullopt : Till::priceOf(productId);
}

void StandInProductStore::answerDetails(const std::vector<std::string>& productIds) {
    if (faults.detailsFail) {
        detailsFailedSignal.dispatch("The store cannot be reached");
        return;
    }
    std::vector<Product> products;
    for (const std::string& productId : productIds) {
        if (const auto price = priceOf(productId))
            products.push_back({productId, *price, Till::PRICE_LOCALE});
    }
    detailsSignal.dispatch(products);
}

void StandInProductStore::answerPurchase(const std::string& productId) {
    const Till::Sale sale = _till.order(productId);
    Transaction transaction = transactionOf(sale);
    if (priceOf(productId) && !faults.purchaseFails && !faults.purchaseCancelled) {
        _till.pay(sale);
        purchasedSignal.dispatch({transaction});
        return;
    }
    transaction.receipt.clear();
    transaction.error = faults.purchaseCancelled ? "Cancelled" : "The payment failed";
    _unpaid.push_back(transaction);
    (faults.purchaseCancelled ? purchaseCancelledSignal : purchaseFailedSignal).dispatch({transaction});
}

void StandInProductStore::answerFinish(const std::string& transactionId) {
    const auto hasId = [&](const Transaction& transaction) { return transaction.identifier == transactionId; };
    const Transactions pending = pendingTransactions();
    const auto found = std::ranges::find_if(pending, hasId);
    if (found == pending.end() || faults.finishFails)
        return;
    _till.settle(transactionId);
    std::erase_if(_unpaid, hasId);
    finishedSignal.dispatch({*found});
}

} // namespace brelvan
