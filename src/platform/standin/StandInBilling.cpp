#include "platform/standin/StandInBilling.h"

#include "platform/Runtime.h"
#include "platform/device/Device.h"
#include "platform/device/System.h"

#include <algorithm>

namespace brelvan {

namespace {

/// Nobody vouches for a purchase that involved no money.
constexpr const char* SIGNATURE = "stand-in";

std::optional<Till::Sale> saleOf(const std::vector<Till::Sale>& sales, const std::string& productId) {
    const auto found = std::ranges::find(sales, productId, &Till::Sale::productId);
    return found == sales.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void StandInBilling::initialize(const std::string&) {
    Runtime::current().post([this] {
        _isInitialized = !faults.initializeFails;
        if (_isInitialized)
            initializedSignal.dispatch();
        else
            initializeFailedSignal.dispatch("Billing is unavailable");
    });
}

void StandInBilling::restore(const std::vector<std::string>& productIds) {
    Runtime::current().post([this, productIds] { answerRestore(productIds); });
}

void StandInBilling::purchase(const std::string& productId) {
    Runtime::current().post([this, productId] { answerPurchase(productId); });
}

void StandInBilling::consume(const std::string& productId) {
    Runtime::current().post([this, productId] { answerConsume(productId); });
}

std::optional<InAppBilling::ProductDetails> StandInBilling::productDetails(const std::string& productId) const {
    if (!_listedProducts.contains(productId) || !offers(productId))
        return std::nullopt;
    return ProductDetails{device().system.formatCurrency(*Till::priceOf(productId), "en_US")};
}

std::optional<InAppBilling::PurchaseDetails> StandInBilling::purchaseDetails(const std::string& productId) const {
    const auto sale = saleOf(_knownPurchases, productId);
    if (!sale)
        return std::nullopt;
    return PurchaseDetails{sale->receipt(), SIGNATURE};
}

bool StandInBilling::offers(const std::string& productId) const {
    return Till::priceOf(productId) && !faults.withdrawn.contains(productId);
}

void StandInBilling::answerRestore(const std::vector<std::string>& productIds) {
    if (!_isInitialized || faults.restoreFails) {
        restoreFailedSignal.dispatch();
        return;
    }
    _listedProducts.insert(productIds.begin(), productIds.end());
    _knownPurchases = owned();
    restoredSignal.dispatch();
}

void StandInBilling::answerPurchase(const std::string& productId) {
    if (!_isInitialized || faults.purchaseFails || !offers(productId)) {
        purchaseFailedSignal.dispatch(productId);
    } else if (saleOf(owned(), productId)) {
        alreadyOwnedSignal.dispatch(productId);
    } else {
        const Till::Sale sale = _till.order(productId);
        _till.pay(sale);
        if (!faults.detailsComeLate)
            _knownPurchases.push_back(sale);
        purchasedSignal.dispatch(productId);
    }
}

void StandInBilling::answerConsume(const std::string& productId) {
    const auto sale = saleOf(owned(), productId);
    if (!_isInitialized || faults.consumeFails || !sale) {
        consumeFailedSignal.dispatch(productId);
        return;
    }
    _till.settle(sale->orderId);
    std::erase_if(_knownPurchases, [&](const Till::Sale& known) { return known.productId == productId; });
    consumedSignal.dispatch(productId);
}

} // namespace brelvan
