#include "platform/standin/Till.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/Storage.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

namespace brelvan {

namespace {

/// What the game advertises.
constexpr std::array PRICES = {5.0, 9.0, 12.5, 18.0, 25.0, 49.0, 49.0, 99.0, 199.0};

/// A line of the file is the order id, the product id and the date, with blanks between them.
std::optional<Till::Sale> parseSale(std::string_view line) {
    const auto fields = words(line);
    if (fields.size() != 3 || !Till::priceOf(fields[1]))
        return std::nullopt;
    Till::Sale sale{.orderId = fields[0], .productId = fields[1]};
    std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), sale.date);
    return sale;
}

} // namespace

std::string Till::Sale::receipt() const {
    const nlohmann::json receipt{{"orderId", orderId}, {"productId", productId}, {"purchaseTime", date}};
    return receipt.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Till::Till(Storage& storage, const Clock& clock, std::string fileName)
    : _storage(storage), _clock(clock), _fileName(std::move(fileName)) {}

std::optional<double> Till::priceOf(const std::string& productId) {
    const int package = toInt(split(productId, ".").back());
    if (package < 1 || package > std::ssize(PRICES))
        return std::nullopt;
    return PRICES[package - 1];
}

Till::Sale Till::order(const std::string& productId) {
    const Milliseconds date = _clock.sinceEpoch();
    return {
        .orderId = std::to_string(date) + "-" + std::to_string(++_orderCount), .productId = productId, .date = date};
}

void Till::pay(const Sale& sale) {
    sales().push_back(sale);
    save();
}

void Till::settle(const std::string& orderId) {
    if (std::erase_if(sales(), [&](const Sale& sale) { return sale.orderId == orderId; }) > 0)
        save();
}

const std::vector<Till::Sale>& Till::unsettled() {
    return sales();
}

std::vector<Till::Sale>& Till::sales() {
    if (!_sales) {
        _sales.emplace();
        for (const std::string& line : split(_storage.read(_fileName).value_or(""), "\n")) {
            if (auto sale = parseSale(line))
                _sales->push_back(std::move(*sale));
        }
    }
    return *_sales;
}

void Till::save() {
    std::string text;
    for (const Sale& sale : sales())
        text += join({sale.orderId, sale.productId, std::to_string(sale.date)}, " ") + "\n";
    _storage.write(_fileName, text);
}

} // namespace brelvan
