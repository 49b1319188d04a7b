#pragma once

#include "framework/components/popups/buychips/StoreRoad.h"
#include "platform/device/ProductStore.h"

#include <set>

namespace brelvan {

/// Sells through the App Store. Every opening and every purchase sends all pending transactions for credit, and a paid
/// one is finished only after its own "OK".
class AppStoreRoad : public StoreRoad {
public:
    explicit AppStoreRoad(CreditClient& credit);

    void open() override;
    void buy(int package) override;

private:
    using Transaction = ProductStore::Transaction;
    using Transactions = ProductStore::Transactions;

    void productIOSDetailsSucceeded(const std::vector<ProductStore::Product>& products);
    void productIOSDetailsFailed(const std::string& description) const;
    void successTransactionEvent(const Transactions& transactions);
    void failTransactionEvent(const Transactions& transactions);
    void cancelTransactionEvent(const Transactions& transactions);
    void finishSuccessTransactionEvent(const Transactions& transactions);

    void getPendingTransaction();
    void sendTransaction(const Transaction& transaction);
    void makeRequestIOS(const Transaction& transaction);
    void finish(const std::string& identifier);

    ProductStore& _iosStore;
    /// The store lists these as pending until it has finished them, which may take a while or fail.
    std::set<std::string> _creditedIdentifiers;
};

} // namespace brelvan
