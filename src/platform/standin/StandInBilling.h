#pragma once

#include "platform/device/InAppBilling.h"
#include "platform/standin/Till.h"

#include <set>

namespace brelvan {

/// In-app billing in which every purchase of one of the nine packages succeeds and costs nothing.
class StandInBilling : public InAppBilling {
public:
    /// What goes wrong, for as long as it is set.
    struct Faults {
        bool initializeFails = false;
        bool restoreFails = false;
        bool purchaseFails = false;
        bool consumeFails = false;
        /// A purchase's details come only with the next restore.
        bool detailsComeLate = false;
        /// Product ids that the store does not offer.
        std::set<std::string> withdrawn;
    };

    StandInBilling(Storage& storage, const Clock& clock) : _till(storage, clock, "stand-in-billing.txt") {}

    void initialize(const std::string& publicKey) override;
    void restore(const std::vector<std::string>& productIds) override;
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId) override;

    std::optional<ProductDetails> productDetails(const std::string& productId) const override;
    std::optional<PurchaseDetails> purchaseDetails(const std::string& productId) const override;

    /// What the player has paid for and not consumed, whether or not a restore has told of it.
    const std::vector<Till::Sale>& owned() { return _till.unsettled(); }

    Faults faults;

private:
    bool offers(const std::string& productId) const;
    void answerRestore(const std::vector<std::string>& productIds);
    void answerPurchase(const std::string& productId);
    void answerConsume(const std::string& productId);

    Till _till;
    bool _isInitialized = false;
    std::set<std::string> _listedProducts;
    std::vector<Till::Sale> _knownPurchases;
};

} // namespace brelvan
