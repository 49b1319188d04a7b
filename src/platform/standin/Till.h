#pragma once

#include "platform/device/Clock.h"

#include <optional>
#include <string>
#include <vector>

namespace brelvan {

class Storage;

/// What both stand-in stores do alike: it knows the nine packages, sells them for no money, and keeps the sales that
/// have not been settled in a file, so that they outlive the program as they would in a real store.
class Till {
public:
    static constexpr const char* PRICE_LOCALE = "en_US";

    struct Sale {
        std::string orderId;
        std::string productId;
        Milliseconds date = 0;

        /// A JSON object with "orderId", "productId" and "purchaseTime".
        std::string receipt() const;
    };

    Till(Storage& storage, const Clock& clock, std::string fileName);

    /// In dollars. A package's id ends in a dot and its number; nothing for any other id.
    static std::optional<double> priceOf(const std::string& productId);

    /// A sale with an order id of its own, not yet paid for.
    Sale order(const std::string& productId);
    void pay(const Sale& sale);
    void settle(const std::string& orderId);
    /// Oldest first.
    const std::vector<Sale>& unsettled();

private:
    std::vector<Sale>& sales();
    void save();

    Storage& _storage;
    const Clock& _clock;
    std::string _fileName;
    /// Read when first needed.
    std::optional<std::vector<Sale>> _sales;
    int _orderCount = 0;
};

} // namespace brelvan
