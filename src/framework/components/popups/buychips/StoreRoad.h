#pragma once

#include "platform/core/Subscriptions.h"

#include <optional>
#include <string>

namespace brelvan {

class CreditClient;

/// The way from a platform store to chips on the player's account. A paid purchase is left with the store until the
/// operator has credited it, so whatever fails, a later opening finds it there.
class StoreRoad {
public:
    /// Packages are numbered from 1.
    static constexpr int BUY_ITEMS_NUM = 9;
    /// As the player reads them, package 1 first; nothing for a package that the store does not offer.
    using Prices = std::array<std::optional<std::string>, BUY_ITEMS_NUM>;

    /// Who is credited. Without anybody, purchases wait with the store.
    std::optional<std::string> userId;

    virtual ~StoreRoad() = default;

    /// Asks the store for its prices, and settles what earlier purchases have left with it.
    virtual void open() = 0;
    virtual void buy(int package) = 0;

    /// The store's answer to `open`. A store that fails gives none.
    Signal<Prices>& pricesSignal() { return _pricesSignal; }

protected:
    StoreRoad(std::string packagePreffix, CreditClient& credit)
        : credit(credit), _packagePreffix(std::move(packagePreffix)) {}

    std::string productIdOf(int package) const { return _packagePreffix + std::to_string(package); }
    std::vector<std::string> productIds() const;

    CreditClient& credit;
    Subscriptions subscriptions;

private:
    std::string _packagePreffix;
    Signal<Prices> _pricesSignal;
};

} // namespace brelvan
