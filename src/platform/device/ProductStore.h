#pragma once

#include "platform/core/Signal.h"
#include "platform/device/Clock.h"

#include <string>

namespace brelvan {

/// The App Store. A paid transaction stays pending, also over a restart, until it is finished. Signals never fire from
/// inside a call.
class ProductStore {
public:
    struct Product {
        std::string identifier;
        double price = 0;
        /// Whose currency the price is in, such as "en_US".
        std::string priceLocale;
    };

    struct Transaction {
        std::string identifier;
        std::string productIdentifier;
        int quantity = 1;
        /// Since the epoch.
        Milliseconds date = 0;
        /// Empty unless it was paid for.
        std::string receipt;
        std::string error;
        /// The earlier transaction that it stems from, or null.
        std::shared_ptr<const Transaction> original;
    };
    using Transactions = std::vector<Transaction>;

    virtual ~ProductStore() = default;

    /// Answered by `detailsSignal`, with the products that exist, or by `detailsFailedSignal`.
    virtual void requestDetails(const std::vector<std::string>& productIds) = 0;
    /// Answered by `purchasedSignal`, `purchaseFailedSignal` or `purchaseCancelledSignal`.
    virtual void purchase(const std::string& productId) = 0;
    /// Oldest first.
    virtual Transactions pendingTransactions() = 0;
    /// Answered by `finishedSignal`, unless the store knows no such transaction or cannot finish it.
    virtual void finish(const std::string& transactionId) = 0;

    Signal<std::vector<Product>> detailsSignal;
    /// A description of the failure.
    Signal<std::string> detailsFailedSignal;
    Signal<Transactions> purchasedSignal;
    Signal<Transactions> purchaseFailedSignal;
    Signal<Transactions> purchaseCancelledSignal;
    Signal<Transactions> finishedSignal;
};

} // namespace brelvan
