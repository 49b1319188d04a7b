#pragma once

#include "framework/components/popups/buychips/StoreRoad.h"
#include "platform/device/InAppBilling.h"

#include <map>
#include <set>

namespace brelvan {

/// Sells through Google Play. Every opening sends one package that the player still owns for credit, and a purchase is
/// consumed only after its own "OK".
///
/// The billing client does not say which restore it answers, so each answer serves all that is waiting for one.
class GooglePlayRoad : public StoreRoad {
public:
    static constexpr int MAX_FAILED_CONSUMES = 3;

    GooglePlayRoad(std::string publicKey, CreditClient& credit);

    void open() override;
    void buy(int package) override;

private:
    void onInitSuccess();
    void onInitError(const std::string& description) const;
    void onRestoreSuccess();
    void onRestoreError();
    void onPurchaseSuccess(const std::string& productId);
    void onPuchaseAlreadyOwned(const std::string& productId);
    void onPurchaseError() const;
    void onConsumeSuccess(const std::string& productId);
    void onConsumeError(const std::string& productId);

    void fill();
    /// False when the store has not given the purchase's details.
    bool creditPurchase(const std::string& productId);
    void makeRequest(const std::string& productId, const InAppBilling::PurchaseDetails& purchase);
    /// It was answered "OK", and is only left to be consumed.
    bool isCredited(const std::string& productId) const;
    void consumeCredited();

    InAppBilling& _iab;
    std::string _publicKey;
    bool _restoreForFill = false;
    /// The products that were bought, but whose purchase details have yet to come.
    std::set<std::string> _restoreForPurchase;
    /// The data of each purchase that was answered "OK", by product id, until it is handed in to be consumed.
    std::map<std::string, std::string> _credited;
    std::set<std::string> _consuming;
    /// Since the last opening.
    int _failedConsumes = 0;
};

} // namespace brelvan
