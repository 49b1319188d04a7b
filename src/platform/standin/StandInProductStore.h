#pragma once

#include "platform/device/ProductStore.h"
#include "platform/standin/Till.h"

#include <set>

namespace brelvan {

/// An App Store in which every purchase of one of the nine packages succeeds and costs nothing.
class StandInProductStore : public ProductStore {
public:
    /// What goes wrong, for as long as it is set.
    struct Faults {
        bool detailsFail = false;
        bool purchaseFails = false;
        bool purchaseCancelled = false;
        /// The transaction stays pending, and nothing answers.
        bool finishFails = false;
        /// Product ids that the store does not offer.
        std::set<std::string> withdrawn;
    };

    StandInProductStore(Storage& storage, const Clock& clock) : _till(storage, clock, "stand-in-app-store.txt") {}

    void requestDetails(const std::vector<std::string>& productIds) override;
    void purchase(const std::string& productId) override;
    Transactions pendingTransactions() override;
    void finish(const std::string& transactionId) override;

    Faults faults;

private:
    std::optional<double> priceOf(const std::string& productId) const;
    void answerDetails(const std::vector<std::string>& productIds);
    void answerPurchase(const std::string& productId);
    void answerFinish(const std::string& transactionId);

    Till _till;
    /// Failed and cancelled transactions: they wait to be finished too, but only while the program runs.
    Transactions _unpaid;
};

} // namespace brelvan
