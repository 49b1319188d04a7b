#pragma once

#include "platform/core/Signal.h"

#include <optional>
#include <string>

namespace brelvan {

/// Google Play's in-app billing. A product that was paid for stays owned, also over a restart, until it is consumed.
/// Signals never fire from inside a call.
class InAppBilling {
public:
    struct ProductDetails {
        /// As the store formats it for the player.
        std::string price;
    };

    struct PurchaseDetails {
        std::string json;
        std::string signature;
    };

    virtual ~InAppBilling() = default;

    /// Answered by `initializedSignal` or `initializeFailedSignal`.
    virtual void initialize(const std::string& publicKey) = 0;
    /// Fetches what the player owns, and the details of the listed products, if any. Answered by `restoredSignal` or
    /// `restoreFailedSignal`.
    virtual void restore(const std::vector<std::string>& productIds) = 0;
    /// Buys an item of the type "inapp". Answered by `purchasedSignal`, `alreadyOwnedSignal` or `purchaseFailedSignal`.
    virtual void purchase(const std::string& productId) = 0;
    /// Answered by `consumedSignal` or `consumeFailedSignal`.
    virtual void consume(const std::string& productId) = 0;

    /// Known once a restore has listed the product, if the store offers it.
    virtual std::optional<ProductDetails> productDetails(const std::string& productId) const = 0;
    /// Known while the player owns the product, though perhaps only after the next restore.
    virtual std::optional<PurchaseDetails> purchaseDetails(const std::string& productId) const = 0;

    Signal<> initializedSignal;
    /// A description of the failure.
    Signal<std::string> initializeFailedSignal;
    Signal<> restoredSignal;
    Signal<> restoreFailedSignal;
    /// These five carry the product's id.
    Signal<std::string> purchasedSignal;
    Signal<std::string> alreadyOwnedSignal;
    Signal<std::string> purchaseFailedSignal;
    Signal<std::string> consumedSignal;
    Signal<std::string> consumeFailedSignal;
};

} // namespace brelvan
